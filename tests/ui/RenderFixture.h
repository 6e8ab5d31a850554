#pragma once

#include "TestEnvironment.h"
#include "UiFixture.h"

#include <string>

// A headless window whose drawing a test writes out as PNG files: into a
// temporary folder, or into the folder BUSRIDER_KEEP_RENDERS names so that
// the files stay to be looked at.
class RenderFixture : public UiFixture {
 protected:
  // Draws the window into the named file and gives its path; the test fails
  // when it cannot be written.
  std::string render(const std::string& name);
  // Where a picture of that name goes.
  std::string outputPath(const std::string& name);

 private:
  TemporaryFolder folder_;
};
