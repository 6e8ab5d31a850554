/*
 * Opens the about page headless and checks its layout, its two-item menu and what the menu leads
 * to. A share goes from the menu to an alert that picks text or screenshot, then to a sheet that
 * picks the platform, and ends as a file in the outbox, which the tests read back. Feedback
 * instead opens another page with its subject already written. The texts come from the
 * configuration, which has to be in place before the page is opened.
 */
#include <gtest/gtest.h>

#include "AboutPagesFixture.h"
#include "AbuoutUs.h"
#include "PageActions.h"
#include "ui/AlertView.h"
#include "ui/ImageView.h"
#include "ui/NavigationItem.h"
#include "ui/RadialMenu.h"
#include "ui/RadialMenuItem.h"
#include "ui/TextView.h"

namespace {

constexpr const char* kAbout = "掌上公交为市民提供实时公交查询。";

class AbuoutUsPageTest : public AboutPagesFixture {
 protected:
  AbuoutUsPageTest() {
    // The constructor runs before the test body, so a page finds these values unless the test
    // calls useConfig again before openAbout.
    useConfig(
        {{"SERVERURL", kServer}, {"AppName", "Zuvivudo"}, {"AppWebsite", "http://app.test/"}, {"AboutUs", kAbout}});
  }
  std::shared_ptr<AbuoutUs> openAbout() { return open<AbuoutUs>(AbuoutUsLink{}); }
  // Shares through the menu with the alert's button, then the sheet's first platform.
  void shareBy(const std::shared_ptr<AbuoutUs>& page, const std::string& kind) {
    // A failed ASSERT leaves only this helper and the calling test runs on. Callers therefore
    // assert the outbox size before they read its first file.
    ASSERT_TRUE(chooseMenuItem(page->menu(), AbuoutUs::kShare));
    ASSERT_TRUE(driver.pressAlertButton(kind)) << driver.lastError();
    ASSERT_TRUE(driver.pressAlertButton("微信好友")) << driver.lastError();
  }
};

TEST_F(AbuoutUsPageTest, ShowsTheLogoOverTheConfiguredTextUnderAPushedPagesBar) {
  auto page = openAbout();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "关于我们");
  EXPECT_EQ(barImage(page->navigationItem().leftBarButtonItem()), "iconbackbutton");
  EXPECT_EQ(barImage(page->navigationItem().rightBarButtonItem()), "iconhome");
  // The logo is centred on a screen 320 points wide: (320 - 80) / 2 = 120.
  EXPECT_EQ(page->logoView()->frame(), (ui::Rect{120, 15, 80, 80}));
  EXPECT_FALSE(page->logoView()->image().isEmpty()) << "the bundle's AppLogo";
  EXPECT_EQ(page->textView()->text(), kAbout);
  // The logo ends at 15 + 80 = 95, so the text starts 5 points below it. Its height of 422 ends it
  // at 522 on a screen 568 points high.
  EXPECT_EQ(page->textView()->frame().y(), 100);
  EXPECT_EQ(page->textView()->frame().height(), 568 - 146);
  ASSERT_TRUE(page->menu());
  ASSERT_EQ(page->menu()->menuItems().size(), 2u);
  EXPECT_EQ(page->menu()->menuItems()[0]->contentImageView()->image().name(), "share_btn.png");
  EXPECT_EQ(page->menu()->menuItems()[1]->contentImageView()->image().name(), "advice_btn.png");
  // Opening the page sends no request; what it shows is at hand already.
  EXPECT_TRUE(transport().requestedUrls().empty());
}

// Mended: the text ran to within 5 points of the screen's edges; it keeps
// the pages' margin of 20 points on both sides.
TEST_F(AbuoutUsPageTest, TheTextKeepsClearOfTheScreensEdges) {
  auto page = openAbout();
  const ui::TextView& text = *page->textView();
  const ui::Rect frame = text.frameInWindow();
  // The inset counts towards the margin: the frame itself may lie nearer to the edge than 20
  // points as long as the letters do not. On the right the limit is 320 - 20 = 300.
  EXPECT_GE(frame.minX() + ui::TextView::kSideInset, 20) << "left";
  EXPECT_LE(frame.maxX() - ui::TextView::kSideInset, 300) << "right";
}

TEST_F(AbuoutUsPageTest, ATextShareCarriesTheDescriptionAsConfiguredWhenShared) {
  auto page = openAbout();
  ASSERT_TRUE(chooseMenuItem(page->menu(), AbuoutUs::kShare));
  // The newest overlay is the last one. The cast gives null when it is no alert, which the next
  // assertion catches before the tag is read.
  auto* alert = dynamic_cast<ui::AlertView*>(window->overlays().back().get());
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->tag(), PageActions::kShareAlertTag);
  ASSERT_TRUE(driver.pressAlertButton("文字分享")) << driver.lastError();
  ASSERT_TRUE(driver.pressAlertButton("微信好友")) << driver.lastError();
  ASSERT_EQ(outbox().size(), 1u);
  EXPECT_NE(readFile(outbox()[0]).find(std::string("我正在使用“Zuvivudo”查询平台。 ") + kAbout), std::string::npos);
}

TEST_F(AbuoutUsPageTest, AnEmptyDescriptionShowsNothingAndSharesTheStandardText) {
  useConfig({{"AppName", "Zuvivudo"}, {"AppWebsite", "http://app.test/"}, {"AboutUs", ""}});
  auto page = openAbout();
  EXPECT_EQ(page->textView()->text(), "");
  shareBy(page, "文字分享");
  ASSERT_EQ(outbox().size(), 1u);
  // With no description the second sentence follows the first directly, without the space that
  // stands before a configured description.
  EXPECT_NE(readFile(outbox()[0]).find("我正在使用“Zuvivudo”查询平台。随时查看公交信息，乘车出行尽在掌握。"),
            std::string::npos);
}

TEST_F(AbuoutUsPageTest, AScreenshotShareSendsAPictureAndCancellingSendsNothing) {
  auto page = openAbout();
  ASSERT_TRUE(chooseMenuItem(page->menu(), AbuoutUs::kShare));
  ASSERT_TRUE(driver.pressAlertButton("取消")) << driver.lastError();
  EXPECT_TRUE(window->overlays().empty());
  // The outbox has to be empty here, or the single file counted after the second share could be
  // the cancelled one.
  EXPECT_TRUE(outbox().empty());

  shareBy(page, "截图分享");
  ASSERT_EQ(outbox().size(), 1u);
  EXPECT_EQ(outbox()[0].extension(), ".png");
}

TEST_F(AbuoutUsPageTest, FeedbackOpensWithTheAboutSubject) {
  auto page = openAbout();
  ASSERT_TRUE(chooseMenuItem(page->menu(), AbuoutUs::kFeedback));
  ASSERT_EQ(feedbackOpened().size(), 1u);
  EXPECT_EQ(feedbackOpened()[0].Text, "#对关于我们的意见#:");
  EXPECT_NE(topPage(), page);
}

TEST_F(AbuoutUsPageTest, CloseTakesAwayOnlyTheTaggedViews) {
  auto page = openAbout();
  // One view is added for each tag, and the count taken afterwards includes both, hence the
  // expected loss of exactly two.
  for (const int tag : {AbuoutUs::kDimmingTag, AbuoutUs::kPanelTag}) {
    auto extra = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    extra->setTag(tag);
    page->view()->addSubview(extra);
  }
  const auto before = page->view()->subviews().size();
  page->goClose();
  EXPECT_EQ(page->view()->subviews().size(), before - 2);
  EXPECT_FALSE(page->view()->viewWithTag(AbuoutUs::kDimmingTag));
  // A second close finds no tagged view left and must not take one of the page's own instead.
  page->goClose();
  EXPECT_EQ(page->view()->subviews().size(), before - 2);
}

}  // namespace
