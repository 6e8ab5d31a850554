#include "RenderFixture.h"

#include "ui/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

std::string RenderFixture::render(const std::string& name) {
  const char* keep = std::getenv("BUSRIDER_KEEP_RENDERS");
  const std::string path = keep ? std::string(keep) + "/" + name : folder_.file(name);
  EXPECT_TRUE(ui::Renderer::writePng(*window, path)) << path;
  return path;
}
