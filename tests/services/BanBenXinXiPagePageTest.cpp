/*
 * Opens the version page from its link and checks that the guide picture scrolls inside a shorter
 * view, that nothing is requested from the network, and that a tap on the back button leaves the
 * page.
 */
#include <gtest/gtest.h>

#include "AboutPagesFixture.h"
#include "BanBenXinXiPage.h"
#include "ui/ImageView.h"
#include "ui/NavigationItem.h"
#include "ui/ScrollView.h"

namespace {

class BanBenXinXiPagePageTest : public AboutPagesFixture {};

TEST_F(BanBenXinXiPagePageTest, TheGuidePictureScrollsBySixtyFourPoints) {
  auto page = open<BanBenXinXiPage>(BanBenXinXiPageLink{});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "版本信息");
  EXPECT_EQ(barImage(page->navigationItem().leftBarButtonItem()), "back.png");
  EXPECT_FALSE(page->pictureView()->image().isEmpty()) << "the bundle's guide picture";
  EXPECT_EQ(page->pictureView()->frame(), (ui::Rect{0, 0, 320, 568}));
  EXPECT_EQ(page->scrollView()->frame(), (ui::Rect{0, 0, 320, 504}));
  // The picture is 568 points high and the view 504, so 568 - 504 = 64 points remain to scroll.
  EXPECT_EQ(page->scrollView()->maximumContentOffset().y, 64);
  EXPECT_TRUE(transport().requestedUrls().empty());

  auto back = std::dynamic_pointer_cast<ui::Control>(page->navigationItem().leftBarButtonItem()->customView());
  ASSERT_TRUE(back);
  back->performTap();
  advance(1);
  EXPECT_NE(topPage(), page);
}

}  // namespace
