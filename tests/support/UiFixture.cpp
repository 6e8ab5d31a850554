#include "UiFixture.h"

UiFixture::UiFixture() {
  ui::Application::resetShared();
  window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
}

UiFixture::~UiFixture() {
  // The application goes before the run loop its calls were put on.
  window.reset();
  ui::Application::resetShared();
}

void UiFixture::show(const std::shared_ptr<ui::ViewController>& root) { window->setRootViewController(root); }
