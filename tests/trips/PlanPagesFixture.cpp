/*
 * Launches the shared application and points image lookup at the source tree, then clears that
 * process-wide path again.
 */
#include "PlanPagesFixture.h"

#include "ui/Application.h"
#include "ui/Image.h"

PlanPagesFixture::PlanPagesFixture() {
  ui::Application::shared().launch(nullptr);
  ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
}

PlanPagesFixture::~PlanPagesFixture() { ui::Image::setSearchPath(""); }
