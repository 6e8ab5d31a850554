#pragma once

#include "TestEnvironment.h"
#include "ui/Application.h"
#include "ui/Driver.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <memory>

// A headless world with a fresh application and a visible key window.
class UiFixture : public HeadlessTest {
 protected:
  UiFixture();
  ~UiFixture() override;

  // Makes the controller the window's root.
  void show(const std::shared_ptr<ui::ViewController>& root);

  std::shared_ptr<ui::Window> window;
  ui::Driver driver;
};
