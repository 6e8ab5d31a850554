#include "BlockingWait.h"
#include "DesktopSession.h"
#include "RealClock.h"
#include "RunLoop.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The window at 1x on SDL's video driver that draws nowhere, on the real clock, so
// that the loop takes the window's input as the application does. A blocking
// request is stood in for by the slices of its wait.
class DesktopSessionInputTest : public ::testing::Test {
 protected:
  DesktopSessionInputTest() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::RunLoop::setMain(std::make_shared<platform::RunLoop>(std::make_shared<platform::RealClock>()));
    ui::Application::resetShared();
    window_->setRootViewController(page_);
    window_->makeKeyAndVisible();
    session_ = std::make_unique<DesktopSession>(1);
    session_->show();
  }
  ~DesktopSessionInputTest() override {
    session_.reset();
    window_.reset();
    ui::Application::resetShared();
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("SDL_AUDIODRIVER");
  }

  std::shared_ptr<ui::Button> addButton(ui::Rect frame, std::function<void()> onTap) {
    auto button = std::make_shared<ui::Button>(frame);
    button->addAction([onTap](ui::Control&) { onTap(); });
    page_->view()->addSubview(button);
    return button;
  }

  // A click of the mouse, as the window's system delivers it.
  void click(ui::Point at) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.x = static_cast<int>(at.x);
      event.button.y = static_cast<int>(at.y);
      SDL_PushEvent(&event);
    }
  }
  void type(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text.c_str(), sizeof(event.text.text));
    SDL_PushEvent(&event);
  }
  // A blocking request's wait, during which the rider goes on using the window.
  static void waitWhile(const std::function<void()>& rider) {
    for (int slice = 0; slice < 5; ++slice) {
      if (slice == 1) rider();
      platform::BlockingWait::slice();
    }
  }
  static void runLoop() { platform::RunLoop::main().runFor(0.2); }

  std::shared_ptr<ui::Window> window_ = std::make_shared<ui::Window>();
  std::shared_ptr<ui::ViewController> page_ = std::make_shared<ui::ViewController>();
  std::unique_ptr<DesktopSession> session_;
};

TEST_F(DesktopSessionInputTest, TapsAndKeysMadeDuringAWaitArriveAfterItInOrderOnTheNewScreen) {
  const ui::Rect place{20, 100, 200, 44};
  const ui::Point middle{120, 122};
  std::vector<std::string> taps;
  std::shared_ptr<ui::TextField> field;
  std::shared_ptr<ui::Button> search;
  search = addButton(place, [&] {
    taps.push_back("search");
    // The rider taps the same place again and types while the request waits.
    waitWhile([&] {
      click(middle);
      type("1");
      type("3路");
    });
    // The reply puts a field where the button was.
    search->removeFromSuperview();
    field = std::make_shared<ui::TextField>(place);
    page_->view()->addSubview(field);
  });

  click(middle);
  runLoop();

  ASSERT_TRUE(field);
  EXPECT_EQ(taps, std::vector<std::string>{"search"}) << "the second tap reached the button that was gone";
  EXPECT_TRUE(field->isFirstResponder()) << "the tap made during the wait was lost";
  EXPECT_EQ(field->text(), "13路");
}

TEST_F(DesktopSessionInputTest, InputDuringAWaitThatATapOfTheQueueStartsKeepsItsPlaceBehindTheRest) {
  std::vector<std::string> taps;
  addButton({0, 100, 100, 44}, [&] {
    taps.push_back("first");
    waitWhile([&] { click({150, 122}); });
  });
  addButton({100, 100, 100, 44}, [&] {
    taps.push_back("second");
    waitWhile([&] { click({250, 122}); });
  });
  addButton({200, 100, 100, 44}, [&] { taps.push_back("third"); });

  click({50, 122});
  click({50, 122});
  runLoop();

  EXPECT_EQ(taps, (std::vector<std::string>{"first", "first", "second", "second", "third", "third"}));
}

}  // namespace
