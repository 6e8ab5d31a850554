/*
 * Lays out five entry buttons at once and adds a picture carousel above them when the service's
 * list arrives. The space for the carousel is kept free from the start, so its arrival moves
 * nothing. dataArr_ and adArr_ are filled in the same order, which lets a tapped picture's index
 * find its vehicle type. Buttons and pictures both lead on by pushing a link through actions_.
 */
#include "BancheViewController.h"

#include "ADView.h"
#include "BusServiceUrls.h"
#include "CharterTypeChoice.h"
#include "NavigationBars.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace {

constexpr double kPictureHeight = 125;

// The tag is what btnAction switches on, so a new entry needs a case there as well.
struct EntryButton {
  int tag;
  const char* title;
};
// The five entries under the pictures, by tag.
constexpr EntryButton kButtons[] = {
    {10, "车辆类型"}, {11, "提交需求"}, {12, "业务简介"}, {13, "班车特点"}, {14, "联系方式"}};

}  // namespace

std::shared_ptr<ui::ViewController> BancheViewController::make(const BancheViewControllerLink&) {
  return std::make_shared<BancheViewController>();
}

void BancheViewController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);
  setTitle(kTitle);
  sc_ = std::make_shared<ui::ScrollView>(view()->bounds());
  sc_->setContentSize({ui::Window::kScreenWidth, kContentHeight});
  view()->addSubview(sc_);
  addButtons();
  getInfoList();
}

void BancheViewController::viewControllerWillBeReleased() {
  // There is no carousel until pictures have arrived; one that exists has its animation stopped
  // before the page goes.
  if (carousel_) carousel_->startAnimation(false);
}

void BancheViewController::addButtons() {
  // Two columns share the width left by three gaps of 10: a screen 320 wide gives buttons of 145,
  // at x 10 and 165.
  const double width = (ui::Window::kScreenWidth - 30) / 2;
  int index = 0;
  for (const EntryButton& entry : kButtons) {
    const double x = 10 + (index % 2) * (width + 10);
    // Integer division gives the row. The fifth button, index 4, falls in column 0 of row 2, at y
    // 125 + 15 + 140 = 280.
    const double y = kPictureHeight + 15 + (index / 2) * 70;
    auto button = std::make_shared<ui::Button>(ui::Rect{x, y, width, 60});
    button->setTag(entry.tag);
    button->setTitle(entry.title);
    button->setTitleColor(ui::Color::whiteColor());
    button->setBackgroundColor(ui::Color::rgb(252, 155, 26));
    button->setCornerRadius(6);
    button->addTarget(weakSelf(this), &BancheViewController::btnAction);
    sc_->addSubview(button);
    ++index;
  }
}

void BancheViewController::btnAction(ui::Button& sender) {
  switch (sender.tag()) {
    case 10: actions_.push(CheLiangTypeViewControllerLink{}); break;
    case 11: actions_.push(BancheCommitViewControllerLink{}); break;
    case 12: actions_.push(WebViewControllerLink{.TitleStr = "业务简介"}); break;
    case 13: actions_.push(WebViewControllerLink{.TitleStr = "班车特点"}); break;
    case 14: actions_.push(WebViewControllerLink{.TitleStr = "联系方式"}); break;
    // A tag outside the table opens nothing.
    default: break;
  }
}

void BancheViewController::getInfoList() {
  requests_.send(PageRequests::Request(BusServiceUrls::Query_GetDefaultPic())
                     .timeout(kTimeout)
                     .expects(PageRequests::Expects::Array),
                 [this](const Json& reply) { picturesArrived(reply); });
}

void BancheViewController::picturesArrived(const Json& reply) {
  dataArr_ = BusTypeRecord::listFrom(reply);
  adArr_.clear();
  // One picture for each type, even where its text is empty, because skipping one would shift the
  // indexes that pictureTapped relies on.
  for (const BusTypeRecord& type : dataArr_) adArr_.push_back(type.Bustypepic);
  // An empty list builds no carousel.
  if (dataArr_.empty()) return;
  // The carousel is handed one title per picture, all of them blank.
  const std::vector<std::string> titles(adArr_.size());
  // An earlier carousel is taken out first, so two never lie on top of each other.
  if (carousel_) carousel_->removeFromSuperview();
  carousel_ = ADView::initWithFrame({0, 0, ui::Window::kScreenWidth, kPictureHeight}, static_cast<int>(adArr_.size()),
                                    {ui::Window::kScreenWidth, kPictureHeight}, true, 2.0);
  carousel_->initImageViewWithImagesURL(adArr_, titles);
  carousel_->setBackgroundColor(ui::Color::redColor());
  carousel_->startAnimation(true);
  // The page owns the carousel, so the tap handler holds the page weakly to avoid a cycle.
  carousel_->clickOneImage([page = weakSelf(this)](int index) {
    if (auto self = page.lock()) self->pictureTapped(index);
  });
  carousel_->addPageControl();
  sc_->addSubview(carousel_);
}

void BancheViewController::pictureTapped(int index) {
  // Guards the lookup, since the index comes from the carousel and not from dataArr_ itself.
  if (index < 0 || index >= static_cast<int>(dataArr_.size())) return;
  actions_.push(CharterTypeChoice::fromPicture(dataArr_[static_cast<std::size_t>(index)]));
}
