/*
 * Writes the window to a PNG in the chosen folder; a failed write marks the test failed but still
 * returns the path.
 */
#include "RenderFixture.h"

#include "ui/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

std::string RenderFixture::outputPath(const std::string& name) {
  const char* keep = std::getenv("BUSRIDER_KEEP_RENDERS");
  return keep ? std::string(keep) + "/" + name : folder_.file(name);
}

std::string RenderFixture::render(const std::string& name) {
  const std::string path = outputPath(name);
  EXPECT_TRUE(ui::Renderer::writePng(*window, path)) << path;
  return path;
}
