/*
 * Checks the banner that names the address the app asked the phone to open. The tests open an
 * address on the shared application and then call follow, which is what makes the notice pick it
 * up. Time passes only through the fixture's advance.
 */
#include "UiFixture.h"
#include "desktop/OpenedUrlNotice.h"

#include <gtest/gtest.h>

namespace {

using desktop::OpenedUrlNotice;

TEST(OpenedUrlNoticeTextTest, NamesWhatThePhoneWouldHaveDone) {
  EXPECT_EQ(OpenedUrlNotice::textFor("tel:025-84561234"), "呼叫 025-84561234");
  EXPECT_EQ(OpenedUrlNotice::textFor("telprompt:10086"), "呼叫 10086");
  EXPECT_EQ(OpenedUrlNotice::textFor("sms:10086"), "发短信给 10086");
  EXPECT_EQ(OpenedUrlNotice::textFor("http://bus.test/a?b=1"), "打开 http://bus.test/a?b=1");
}

class OpenedUrlNoticePageTest : public UiFixture {
 protected:
  OpenedUrlNoticePageTest() { show(std::make_shared<ui::ViewController>()); }
  ui::Application& application() { return ui::Application::shared(); }
};

TEST_F(OpenedUrlNoticePageTest, EachNewAddressIsShownForAFewSeconds) {
  OpenedUrlNotice notice;
  notice.follow(application());
  EXPECT_FALSE(notice.isShown()) << "nothing opened yet";

  application().openURL("tel:025-84561234");
  notice.follow(application());
  EXPECT_TRUE(driver.isTextShown("呼叫 025-84561234"));
  // Leaves one second of the first banner's time, so the second address arrives while it is still
  // up. The later isShown check then falls past the end of the first period but half a second
  // inside the second one.
  advance(OpenedUrlNotice::kShownSeconds - 1);
  application().openURL("http://bus.test/");
  notice.follow(application());
  EXPECT_EQ(notice.shownText(), "打开 http://bus.test/") << "the newer address replaces the banner";
  EXPECT_EQ(window->subviews().size(), 2u) << "one banner over the root";

  advance(OpenedUrlNotice::kShownSeconds - 0.5);
  EXPECT_TRUE(notice.isShown()) << "a new address starts the time again";
  advance(1);
  EXPECT_FALSE(notice.isShown());
  notice.follow(application());
  EXPECT_FALSE(notice.isShown()) << "an address is shown once";
}

// The notice has followed two addresses when the application is replaced, and tel:3 is the first
// address of the new one. A notice that merely waited for a third address would miss it.
TEST_F(OpenedUrlNoticePageTest, AFreshApplicationStartsCountingAgain) {
  OpenedUrlNotice notice;
  application().openURL("tel:1");
  application().openURL("tel:2");
  notice.follow(application());
  ui::Application::resetShared();
  ui::Application::shared().setKeyWindow(window);
  ui::Application::shared().openURL("tel:3");
  notice.follow(ui::Application::shared());
  EXPECT_EQ(notice.shownText(), "呼叫 3");
}

}  // namespace
