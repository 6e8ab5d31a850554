#include "ApplicationStart.h"

#include "Config.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

#include <memory>

namespace {

// Stands in for the application delegate while it is being written: a
// window whose one page carries the application's title.
class PlaceholderDelegate : public ui::ApplicationDelegate {
 public:
  bool didFinishLaunching(ui::Application&) override {
    auto home = std::make_shared<ui::ViewController>();
    home->setTitle(textValueOf(Config::sharedConfig().AppTitle()));
    window_ = std::make_shared<ui::Window>();
    window_->setRootViewController(std::make_shared<ui::NavigationController>(home));
    window_->makeKeyAndVisible();
    return true;
  }

 private:
  std::shared_ptr<ui::Window> window_;
};

}  // namespace

void ApplicationStart::launch(ui::Application& application) {
  application.launch(std::make_shared<PlaceholderDelegate>());
}
