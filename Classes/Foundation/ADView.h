#pragma once

#include "ui/ScrollViewDelegate.h"
#include "ui/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Timer;
}
namespace ui {
class ImageView;
class PageControl;
class ScrollView;
}  // namespace ui

// A looping picture carousel: N pictures shown one page at a time in a
// paging scroll view of N + 2 pages (a copy of the last picture first and a
// copy of the first picture last, so that the rider can swipe past either
// end), a page indicator, a timed step and a tap callback with the picture
// index. Picture views are tagged kFirstPageTag + page number.
//
// An entry that is an http(s) address is fetched through the image loader
// (memory and disk cache); any other entry names a picture of the
// application.
class ADView : public ui::View, public ui::ScrollViewDelegate {
 public:
  static constexpr int kFirstPageTag = 800;
  static constexpr double kCaptionHeight = 21;
  static constexpr double kCaptionFontSize = 13;
  static constexpr double kPageControlWidth = 80;
  static constexpr double kPageControlHeight = 20;
  static constexpr double kPageControlX = 120;

  using TouchBlock = std::function<void(int pictureIndex)>;

  // Creates the carousel for `number` pictures of `imageSize` with its empty
  // scroll view showing picture 0.
  static std::shared_ptr<ADView> initWithFrame(ui::Rect frame, int number, ui::Size imageSize, bool horizontal,
                                               double animationTime);
  ~ADView() override;

  // Builds the N + 2 pages, each with its picture and caption.
  void initImageViewWithImagesURL(const std::vector<std::string>& images, const std::vector<std::string>& titles);
  // The same without captions, the pictures scaled to fill their views.
  void initImageViewWithImageNames(const std::vector<std::string>& images);
  // Adds the page indicator on top of the pages.
  void addPageControl();
  // Starts or stops the timed step (only with more than one picture).
  void startAnimation(bool start);
  void clickOneImage(TouchBlock block) { touchBlock_ = std::move(block); }

  int num() const { return num_; }
  int currentPage() const { return currentPage_; }
  bool isAnimating() const { return static_cast<bool>(timer_); }
  const std::shared_ptr<ui::ScrollView>& aDScrollView() const { return scrollView_; }
  const std::shared_ptr<ui::PageControl>& pageControl() const { return pageControl_; }
  // The picture index shown by the page view with the tag.
  int pictureIndexForTag(int tag) const;

  // ui::ScrollViewDelegate
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

  std::string className() const override { return "ADView"; }

 private:
  ADView(ui::Rect frame, int number, ui::Size imageSize, bool horizontal, double animationTime);

  // The picture index page k shows.
  int pictureIndexForPage(int page) const;
  ui::Rect pictureFrameForPage(int page) const;
  std::shared_ptr<ui::ImageView> makePictureView(int page, const std::string& entry);
  void addCaption(ui::ImageView& picture, const std::string& caption);
  void timeFire();
  void timeInvalidate();
  void adViewScrollAction();
  void clickOnImageView(int tag);
  // One page's length along the scrolling direction.
  double pageLength() const;
  double offsetAlong(const ui::ScrollView& scrollView) const;
  void setOffsetAlong(ui::ScrollView& scrollView, double offset) const;

  int num_;
  ui::Size imageSize_;
  double imageX_;
  double imageY_;
  bool horizontal_;
  double animationTime_;
  bool startAnimation_ = true;
  int currentPage_ = 1;
  std::shared_ptr<platform::Timer> timer_;
  TouchBlock touchBlock_;
  std::shared_ptr<ui::PageControl> pageControl_;
  std::shared_ptr<ui::ScrollView> scrollView_;
};
