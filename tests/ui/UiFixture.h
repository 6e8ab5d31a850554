#pragma once

#include "TestEnvironment.h"
#include "ui/Application.h"
#include "ui/Driver.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <memory>
#include <string>
#include <vector>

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

// A page that writes its hooks into a shared log, as "name:hook".
class LoggingPage : public ui::ViewController {
 public:
  LoggingPage(std::string name, std::shared_ptr<std::vector<std::string>> log)
      : name_(std::move(name)), log_(std::move(log)) {}
  ~LoggingPage() override { note("destroyed"); }

  int loads = 0;
  void goBack() { note("goBack"); }

 protected:
  void viewDidLoad() override {
    ++loads;
    note("didLoad");
  }
  void viewWillAppear(bool) override { note("willAppear"); }
  void viewDidAppear(bool) override { note("didAppear"); }
  void viewWillDisappear(bool) override { note("willDisappear"); }
  void viewDidDisappear(bool) override { note("didDisappear"); }
  void viewControllerWillBeReleased() override { note("released"); }

 private:
  void note(const std::string& hook) { log_->push_back(name_ + ":" + hook); }

  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};
