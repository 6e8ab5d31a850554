/*
 * Shows pictures in an endless carousel laid out as num_ + 2 pages: page 0 repeats the last
 * picture, page num_ + 1 repeats the first, and the real ones lie between. A repeating timer or
 * the rider's finger moves the scroll view, and scrollViewDidScroll jumps from a repeated page to
 * the real one. Objects have to come from initWithFrame, which connects the scroll delegate. The
 * constructor adds no pictures; one of the two initImageView methods does that, and startAnimation
 * starts the timed steps.
 */
#include "ADView.h"

#include "Console.h"
#include "RunLoop.h"
#include "Timer.h"
#include "ui/ImageLoader.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/ScrollView.h"

#include <string>

std::shared_ptr<ADView> ADView::initWithFrame(ui::Rect frame, int number, ui::Size imageSize, bool horizontal,
                                              double animationTime) {
  std::shared_ptr<ADView> carousel(new ADView(frame, number, imageSize, horizontal, animationTime));
  // This cannot move into the constructor, where no shared_ptr owns the object yet. The pointer
  // made here shares ownership with carousel and only views it as a delegate.
  carousel->scrollView_->setDelegate(std::shared_ptr<ui::ScrollViewDelegate>(carousel, carousel.get()));
  return carousel;
}

ADView::ADView(ui::Rect frame, int number, ui::Size imageSize, bool horizontal, double animationTime)
    : View(frame),
      num_(number < 0 ? 0 : number),
      imageSize_(imageSize),
      imageX_((frame.width() - imageSize.width) / 2),
      imageY_((frame.height() - imageSize.height) / 2),
      horizontal_(horizontal),
      animationTime_(animationTime) {
  scrollView_ = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, imageSize.width, imageSize.height});
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setBackgroundColor(ui::Color::whiteColor());
  scrollView_->setPagingEnabled(true);
  const double pages = num_ + 2;
  if (horizontal_) {
    scrollView_->setContentSize({pages * frame.width(), frame.height()});
    // Starts on page 1, the real first picture, because page 0 holds the copy of the last. With
    // three pictures and a width of 320 the content is 1600 wide and starts at 320.
    scrollView_->setContentOffset({frame.width(), 0});
  } else {
    scrollView_->setContentSize({frame.width(), pages * frame.height()});
    scrollView_->setContentOffset({0, frame.height()});
  }
  addSubview(scrollView_);
}

ADView::~ADView() { timeInvalidate(); }

// Maps a page to its picture. With three pictures, pages 0 to 4 show pictures 2, 0, 1, 2, 0.
int ADView::pictureIndexForPage(int page) const {
  if (page == 0) return num_ - 1;
  if (page == num_ + 1) return 0;
  return page - 1;
}

int ADView::pictureIndexForTag(int tag) const { return pictureIndexForPage(tag - kFirstPageTag); }

ui::Rect ADView::pictureFrameForPage(int page) const {
  if (horizontal_) return {imageX_ + page * frame().width(), imageY_, imageSize_.width, imageSize_.height};
  return {imageX_, imageY_ + page * frame().height(), imageSize_.width, imageSize_.height};
}

std::shared_ptr<ui::ImageView> ADView::makePictureView(int page, const std::string& entry) {
  auto picture = std::make_shared<ui::ImageView>(pictureFrameForPage(page));
  picture->setTag(kFirstPageTag + page);
  picture->setUserInteractionEnabled(true);
  if (ui::ImageLoader::isRemoteAddress(entry)) {
    ui::ImageLoader::shared().setImage(picture, entry);
  } else {
    picture->setImage(ui::Image::named(entry));
  }
  // The action must not hold the carousel strongly: the carousel owns the scroll view that gets
  // this picture, so a strong capture could keep it alive through its own content. The tag is
  // copied for the same reason, instead of capturing the picture.
  std::weak_ptr<View> weak = weak_from_this();
  const int tag = picture->tag();
  picture->setTapAction([weak, tag] {
    if (auto self = std::static_pointer_cast<ADView>(weak.lock())) self->clickOnImageView(tag);
  });
  scrollView_->addSubview(picture);
  return picture;
}

void ADView::addCaption(ui::ImageView& picture, const std::string& caption) {
  // The caption starts 20 above the picture's lower edge, and the two spaces before its text act
  // as a left margin.
  auto label = std::make_shared<ui::Label>(
      ui::Rect{0, imageSize_.height - 20, scrollView_->frame().width(), kCaptionHeight});
  label->setText("  " + caption);
  label->setTextAlignment(ui::TextAlignment::Left);
  label->setTextColor(ui::Color::blackColor());
  label->setBackgroundColor(ui::Color::clearColor());
  label->setFont(ui::Font::system(kCaptionFontSize));
  picture.addSubview(label);
}

void ADView::initImageViewWithImagesURL(const std::vector<std::string>& images,
                                        const std::vector<std::string>& titles) {
  // The callers pass N entries of each; a short list is not read past its end.
  for (int page = 0; page < num_ + 2; ++page) {
    // With no pictures, page 0 maps to -1, which the cast turns into a huge index. The bounds
    // tests below then choose the empty text.
    const auto index = static_cast<std::size_t>(pictureIndexForPage(page));
    auto picture = makePictureView(page, index < images.size() ? images[index] : std::string());
    addCaption(*picture, index < titles.size() ? titles[index] : std::string());
  }
}

void ADView::initImageViewWithImageNames(const std::vector<std::string>& images) {
  for (int page = 0; page < num_ + 2; ++page) {
    const auto index = static_cast<std::size_t>(pictureIndexForPage(page));
    auto picture = makePictureView(page, index < images.size() ? images[index] : std::string());
    picture->setContentMode(ui::ContentMode::ScaleToFill);
  }
}

void ADView::addPageControl() {
  pageControl_ = std::make_shared<ui::PageControl>(
      ui::Rect{kPageControlX, imageSize_.height - 20, kPageControlWidth, kPageControlHeight});
  pageControl_->setHidesForSinglePage(true);
  pageControl_->setUserInteractionEnabled(false);
  pageControl_->setNumberOfPages(num_);
  pageControl_->setBackgroundColor(ui::Color::clearColor());
  pageControl_->setPageIndicatorTintColor(ui::Color::grayColor());
  pageControl_->setCurrentPageIndicatorTintColor(ui::Color::rgb(255, 165, 0));
  addSubview(pageControl_);
  // One picture needs no scrolling, although its two copies still make three pages.
  if (num_ <= 1) scrollView_->setScrollEnabled(false);
}

void ADView::startAnimation(bool start) {
  // Remembered before the early return, because scrollViewDidEndDragging reads it to decide
  // whether the timer starts again after a drag.
  startAnimation_ = start;
  if (num_ <= 1) return;
  if (start) {
    timeFire();
  } else {
    timeInvalidate();
  }
}

void ADView::timeFire() {
  // A timer already running is kept, so repeated starts neither stack timers nor restart the
  // period.
  if (timer_) return;
  std::weak_ptr<View> weak = weak_from_this();
  // The weak pointer lets the carousel be destroyed while the timer is scheduled; a late tick then
  // does nothing.
  timer_ = platform::Timer::scheduled(platform::RunLoop::main(), animationTime_, true, [weak](platform::Timer&) {
    if (auto self = std::static_pointer_cast<ADView>(weak.lock())) self->adViewScrollAction();
  });
}

void ADView::timeInvalidate() {
  platform::Timer::invalidate(timer_);
  // The pointer must be cleared as well, since timeFire takes a non-null timer as one still
  // running.
  timer_.reset();
}

double ADView::pageLength() const { return horizontal_ ? frame().width() : frame().height(); }

void ADView::adViewScrollAction() {
  // The page after the repeated first picture is 2, because page num_ + 1 already shows what page
  // 1 shows. With three pictures the steps run 1, 2, 3, 4, 2.
  currentPage_ = currentPage_ == num_ + 1 ? 2 : currentPage_ + 1;
  const double offset = currentPage_ * pageLength();
  scrollView_->setContentOffset(horizontal_ ? ui::Point{offset, 0} : ui::Point{0, offset}, true);
}

double ADView::offsetAlong(const ui::ScrollView& scrollView) const {
  return horizontal_ ? scrollView.contentOffset().x : scrollView.contentOffset().y;
}

void ADView::setOffsetAlong(ui::ScrollView& scrollView, double offset) const {
  scrollView.setContentOffset(horizontal_ ? ui::Point{offset, 0} : ui::Point{0, offset});
}

// Keeps the loop endless: the copy of the first picture jumps to the real
// first picture, the copy of the last one to the real last one.
void ADView::scrollViewDidScroll(ui::ScrollView& scrollView) {
  const double page = horizontal_ ? scrollView.frame().width() : scrollView.frame().height();
  // A view without size has no pages, and the division below needs a page length above zero.
  if (page <= 0) return;
  const double offset = offsetAlong(scrollView);
  const double firstCopy = (num_ + 1) * page;
  // Horizontally, an offset past the copy counts too; vertically, only the exact offset does. With
  // three pictures and pages of 320 the copy lies at 1280, and the view jumps to 320.
  if (horizontal_ ? offset >= firstCopy : offset == firstCopy) {
    setOffsetAlong(scrollView, page);
  } else if (horizontal_ ? offset > 0 : offset != 0) {
    if (!horizontal_) return;
    // Dropping the fraction gives the page at the leading edge, and one less gives the picture. At
    // offset 700 with pages of 320 that is page 2, so the page control gets 1 and currentPage_
    // becomes 2, from where the next timed step goes on.
    const int front = static_cast<int>(offset / page) - 1;
    if (pageControl_) pageControl_->setCurrentPage(front);
    currentPage_ = front + 1;
  } else {
    // Reached at the copy of the last picture. With three pictures of 320 the view jumps to 960,
    // which is page 3.
    setOffsetAlong(scrollView, num_ * page);
  }
}

// No timed step while the rider's finger is on the pictures; the next one
// comes a full period after the finger lets go.
void ADView::scrollViewWillBeginDragging(ui::ScrollView&) { timeInvalidate(); }

void ADView::scrollViewDidEndDragging(ui::ScrollView&, bool) {
  // Only a carousel that was started gets its timer back, so a drag does not set a stopped one
  // moving.
  if (startAnimation_ && num_ > 1) timeFire();
}

void ADView::clickOnImageView(int tag) {
  // A tap on a repeated page reports the original picture: with three pictures, page 4 gives index
  // 0.
  const int index = pictureIndexForTag(tag);
  platform::Console::log(std::to_string(tag - kFirstPageTag) + "\n" + std::to_string(num_) + "\n" + std::to_string(index));
  if (touchBlock_) touchBlock_(index);
}
