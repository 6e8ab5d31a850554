/*
 * Drives ADView, a carousel that lays its pictures out as pages of a scroll view and steps on by
 * timer. With n pictures the strip has n + 2 pages: a copy of the last picture, the pictures, and
 * a copy of the first. A step past either end lands on a copy, and the offset then jumps to the
 * real picture. currentPage is the page in the strip, so the first picture is 1, while the page
 * control and the tap callback count pictures from 0.
 */
#include "ADView.h"

#include "DataFolder.h"
#include "TestEnvironment.h"
#include "ui/ImageCache.h"
#include "ui/ImageView.h"
#include "ui/PageControl.h"
#include "ui/ScrollDrag.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

namespace {

constexpr double kWidth = 320;
constexpr double kHeight = 125;
constexpr double kPeriod = 2.0;

class ADViewTest : public HeadlessTest {
 protected:
  // Points the data folder at a temporary one, so that no picture stored by an earlier test is
  // found there.
  ADViewTest() { DataFolder::setCurrent(data_.path().string()); }

  // Sets a carousel up in the order frame, pictures, timer, dots. The names suit up to nine
  // pictures, since a tenth would be called index010.
  static std::shared_ptr<ADView> carousel(int count, bool horizontal = true) {
    std::vector<std::string> names;
    for (int index = 1; index <= count; ++index) names.push_back("index0" + std::to_string(index));
    auto view = ADView::initWithFrame({0, 0, kWidth, kHeight}, count, {kWidth, kHeight}, horizontal, kPeriod);
    view->initImageViewWithImagesURL(names, std::vector<std::string>(names.size(), "说明"));
    view->startAnimation(true);
    view->addPageControl();
    return view;
  }

  static std::shared_ptr<ui::ImageView> picture(ADView& view, int page) {
    return view.aDScrollView()->viewWithTagAs<ui::ImageView>(ADView::kFirstPageTag + page);
  }

  static double offsetX(const ADView& view) { return view.aDScrollView()->contentOffset().x; }

 private:
  TemporaryFolder data_;
};

TEST_F(ADViewTest, BuildsACopyOfTheLastPictureFirstAndOfTheFirstLast) {
  auto view = carousel(3);
  const auto& scroll = view->aDScrollView();
  EXPECT_EQ(scroll->contentSize().width, 5 * kWidth);
  EXPECT_EQ(offsetX(*view), kWidth) << "picture 0 in front";
  const std::vector<std::string> shown = {"index03", "index01", "index02", "index03", "index01"};
  for (int page = 0; page < 5; ++page) {
    auto image = picture(*view, page);
    ASSERT_TRUE(image) << page;
    EXPECT_EQ(image->image().name(), shown[static_cast<std::size_t>(page)]) << page;
    EXPECT_EQ(image->frame().x(), page * kWidth) << page;
  }
  EXPECT_EQ(view->pageControl()->numberOfPages(), 3);
  EXPECT_EQ(view->currentPage(), 1);
}

TEST_F(ADViewTest, TimedStepLoopsForEver) {
  auto view = carousel(3);
  std::vector<int> pages;
  std::vector<int> indicator;
  for (int tick = 0; tick < 6; ++tick) {
    advance(kPeriod);
    pages.push_back(view->currentPage());
    indicator.push_back(view->pageControl()->currentPage());
  }
  // The third tick goes from page 3 to page 4, the copy of the first picture, and ends on page 1,
  // where the indicator shows 0.
  EXPECT_EQ(pages, (std::vector<int>{2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(indicator, (std::vector<int>{1, 2, 0, 1, 2, 0}));
  EXPECT_EQ(offsetX(*view), kWidth) << "the copy of the first picture gave way to the first";
}

TEST_F(ADViewTest, NoStepWhileAFingerIsDownAndAFullPeriodAfterRelease) {
  auto view = carousel(3);
  advance(kPeriod);
  ASSERT_EQ(view->currentPage(), 2);

  advance(0.5);
  ui::ScrollDrag drag;
  ASSERT_TRUE(drag.begin(view->aDScrollView()));
  advance(10 * kPeriod);
  EXPECT_EQ(view->currentPage(), 2) << "no step with the finger down";
  EXPECT_FALSE(view->isAnimating());
  // A drag of one width to the left moves on from page 2 to page 3.
  drag.moveBy({-kWidth, 0});
  drag.end();
  EXPECT_EQ(view->currentPage(), 3);
  EXPECT_EQ(view->pageControl()->currentPage(), 2);

  // The period counts from the release: no step after 1.99 s, one by 2.01 s.
  advance(kPeriod - 0.01);
  EXPECT_EQ(view->currentPage(), 3);
  advance(0.02);
  EXPECT_EQ(view->currentPage(), 1) << "stepped onto the copy of the first picture and back";
  EXPECT_EQ(offsetX(*view), kWidth);
}

TEST_F(ADViewTest, SwipingBackFromTheFirstPictureShowsTheLast) {
  auto view = carousel(3);
  // A drag to the right goes from page 1 to page 0, the copy of the last picture, and the offset
  // is then set to page 3.
  ASSERT_TRUE(ui::ScrollDrag::simulate(view->aDScrollView(), {kWidth, 0}));
  EXPECT_EQ(offsetX(*view), 3 * kWidth);
  EXPECT_EQ(view->pageControl()->currentPage(), 2);
  EXPECT_EQ(view->currentPage(), 3);
}

TEST_F(ADViewTest, ASinglePictureNeitherScrollsNorSteps) {
  auto view = carousel(1);
  for (int page = 0; page < 3; ++page) EXPECT_TRUE(picture(*view, page)) << page;
  EXPECT_FALSE(view->pageControl()->showsDots());
  EXPECT_FALSE(view->aDScrollView()->isScrollEnabled());
  EXPECT_FALSE(view->isAnimating());
  advance(3 * kPeriod);
  EXPECT_EQ(offsetX(*view), kWidth);
}

TEST_F(ADViewTest, TapReportsThePictureIndex) {
  auto view = carousel(3);
  std::vector<int> reported;
  view->clickOneImage([&reported](int index) { reported.push_back(index); });
  for (int page = 0; page < 5; ++page) EXPECT_TRUE(picture(*view, page)->performTap());
  // Reported is (page + 2) % 3, so the copy on page 0 gives picture 2 and the copy on page 4 gives
  // picture 0.
  EXPECT_EQ(reported, (std::vector<int>{2, 0, 1, 2, 0}));

  auto silent = carousel(3);
  EXPECT_TRUE(picture(*silent, 1)->performTap()) << "without a callback a tap is only logged";
}

TEST_F(ADViewTest, VerticalCarouselStepsDownAndWrapsAtTheCopy) {
  auto view = carousel(3, false);
  EXPECT_EQ(view->aDScrollView()->contentSize().height, 5 * kHeight);
  EXPECT_EQ(picture(*view, 2)->frame().y(), 2 * kHeight);
  std::vector<double> offsets;
  for (int tick = 0; tick < 4; ++tick) {
    advance(kPeriod);
    offsets.push_back(view->aDScrollView()->contentOffset().y);
  }
  // The third step reaches the copy on page 4 and wraps to page 1, so kHeight follows 3 * kHeight.
  EXPECT_EQ(offsets, (std::vector<double>{2 * kHeight, 3 * kHeight, kHeight, 2 * kHeight}));
}

TEST_F(ADViewTest, StoppedCarouselStaysStill) {
  auto view = carousel(3);
  view->startAnimation(false);
  advance(5 * kPeriod);
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_FALSE(view->isAnimating());
}

TEST_F(ADViewTest, AddressEntriesAreFetchedOnceThroughTheImageLoader) {
  const std::string url = "http://img.test/banner.png";
  transport().reply(url, readFile(BUSRIDER_SOURCE_DIR "/Resources/images/index01.png"), 200, "image/png");
  auto make = [&url] {
    auto view = ADView::initWithFrame({0, 0, kWidth, kHeight}, 2, {kWidth, kHeight}, true, kPeriod);
    // With two entries the address stands on pages 1 and 3, yet both are served by a single
    // request.
    view->initImageViewWithImageNames({url, "index02"});
    return view;
  };
  auto first = make();
  advance(1);
  EXPECT_FALSE(picture(*first, 1)->image().isEmpty()) << "the address was loaded, not looked up as a name";
  EXPECT_FALSE(picture(*first, 3)->image().isEmpty()) << "the copy of the first picture too";
  EXPECT_EQ(transport().requestedUrlsContaining("img.test").size(), 1u);

  // With memory emptied the second view can find the picture only on disk; the request count
  // staying at 1 proves it.
  ui::ImageCache::shared().clearMemory();
  auto second = make();
  EXPECT_FALSE(picture(*second, 1)->image().isEmpty()) << "from the disk cache at once";
  EXPECT_EQ(transport().requestedUrlsContaining("img.test").size(), 1u);
}

}  // namespace
