/*
 * Opens a web page inside the app and checks that a spinner covers the loading time, whether the
 * load succeeds or fails. The replies are scripted before the page is pushed, because loading
 * starts with the page.
 */
#include <gtest/gtest.h>

#include "CustomDetailPage.h"
#include "FakeTransport.h"
#include "FavouritesPagesFixture.h"
#include "ProgressHud.h"
#include "ui/NavigationBar.h"
#include "ui/WebView.h"

namespace {

constexpr const char* kPageUrl = "http://bus.test/BusService/user_legalnotices";

class CustomDetailPagePageTest : public FavouritesPagesFixture {
 protected:
  std::shared_ptr<CustomDetailPage> open(const std::string& url, const std::string& navTitle = "") {
    // Built and pushed directly, so the test holds the very page whose spinner it watches.
    auto page = std::dynamic_pointer_cast<CustomDetailPage>(
        CustomDetailPage::make(CustomDetailPageLink{.urlStr = url, .navTitle = navTitle}));
    push(page);
    return page;
  }
  static bool spinnerShown(CustomDetailPage& page) {
    return static_cast<bool>(page.view()->viewWithTag(ProgressHud::kTag));
  }
};

TEST_F(CustomDetailPagePageTest, ThePageShowsTheAddressUnderItsOwnTitleWithASpinnerUntilLoaded) {
  // The two second delay keeps the spinner up for the checks that follow; advancing by three then
  // passes it.
  transport().replyAfter(kPageUrl, 2, "<html><body><p>本平台所载信息仅供参考。</p></body></html>", 200,
                         "text/html; charset=utf-8");
  auto page = open(kPageUrl, "帮助");

  EXPECT_EQ(page->title(), "法律声明") << "the title given is kept, not shown";
  EXPECT_EQ(page->navTitle(), "帮助");
  EXPECT_EQ(page->webView()->currentURL(), kPageUrl);
  EXPECT_EQ(page->webView()->frame(), (ui::Rect{0, 0, 320, 568 - 64}));
  EXPECT_TRUE(page->webView()->scalesPageToFit());
  auto spinner = page->view()->viewWithTag(ProgressHud::kTag);
  ASSERT_TRUE(spinner);
  // The web view is 504 points high, with its middle at 252; the spinner sits 44 points above
  // that.
  EXPECT_EQ(spinner->center(), (ui::Point{160, 208}));

  advance(3);
  EXPECT_FALSE(spinnerShown(*page));
  EXPECT_TRUE(driver.isTextShown("本平台所载信息仅供参考。"));
}

TEST_F(CustomDetailPagePageTest, AnAddressThatCannotBeReachedOnlyStopsTheSpinner) {
  transport().fail("http://nowhere.test/*");
  auto page = open("http://nowhere.test/page");
  advance(1);
  EXPECT_FALSE(spinnerShown(*page));
  // A failed load leaves the document empty and shows no toast.
  EXPECT_TRUE(page->webView()->documentText().empty());
  EXPECT_TRUE(driver.toasts().empty());
}

}  // namespace
