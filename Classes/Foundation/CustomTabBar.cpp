/*
 * Fills a tab controller with pages and draws its own bar in place of the hidden platform one. The
 * first appearance reads the platform bar's frame, lays out background, buttons and focus image,
 * and selects a tab. Each tap runs selectedTab, which stores the index, switches the page and
 * redraws the pictures. A button's tag is its page's index, and that ties these steps together.
 */
#include "CustomTabBar.h"

#include "PageRegistry.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::array<const char*, 4> kCaptions = {"公交", "导乘", "周边", "更多"};
const ui::Rect kFocusFrame{0, 431, 64, 44};
constexpr double kCaptionTop = 32;
constexpr double kCaptionHeight = 15;
constexpr double kCaptionFontSize = 10;

}  // namespace

std::shared_ptr<ui::ViewController> CustomTabBar::make(const CustomTabBarLink&) {
  const std::vector<PageLink> tabs = {BusPageLink{.XianLuOrZhanDian = 0}, RoadWayPageLink{}, NearByBuildingPageLink{},
                                      MorePageLink{}};
  std::vector<std::shared_ptr<ui::ViewController>> pages;
  for (const auto& link : tabs) {
    // A feature that is not built into this application has no tab.
    if (auto page = PageRegistry::shared().make(link)) pages.push_back(std::move(page));
  }
  auto bar = std::make_shared<CustomTabBar>();
  bar->setViewControllers(std::move(pages));
  return bar;
}

std::string CustomTabBar::caption(int k) {
  if (k < 0 || k >= static_cast<int>(kCaptions.size())) return {};
  return kCaptions[static_cast<std::size_t>(k)];
}

std::string CustomTabBar::tabImageName(int number, bool selected) {
  return "nav_" + std::to_string(number) + (selected ? "_h.png" : ".png");
}

void CustomTabBar::viewDidAppear(bool) {
  // The own bar is built once, on the first appearance.
  if (slideBg_) return;
  // slideBg_ doubles as the flag that the bar is built; clearing it would add a second bar at the
  // next appearance.
  slideBg_ = std::make_shared<ui::ImageView>(ui::Image::named(kFocusImage));
  hideRealTabBar();
  customTabBar();
}

void CustomTabBar::hideRealTabBar() { tabBar()->setHidden(true); }

void CustomTabBar::customTabBar() {
  const ui::Rect barFrame = tabBar()->frame();
  const double y = barFrame.y();
  const double w = barFrame.width();
  const double h = barFrame.height();

  auto background = std::make_shared<ui::ImageView>(ui::Image::named(kBackgroundImage));
  background->setFrame({0, y, w, h});
  view()->addSubview(background);
  slideBg_->setFrame(kFocusFrame);

  const int n = std::min(static_cast<int>(viewControllers().size()), kMaxTabs);
  buttons_.clear();
  for (int k = 0; k < n; ++k) {
    // k is multiplied by the double w first, so nothing is cut to whole points: 320 points and 3
    // tabs put the second at about 106.67. With no pages the loop never runs, so n = 0 never
    // divides.
    auto button = makeTabButton(k, {k * w / n, y + 1, w / n, h});
    buttons_.push_back(button);
    view()->addSubview(button);
  }

  // The focus image goes directly above the background and so under the buttons: with the
  // background at index 1 it takes index 2, and the first button moves to 3.
  const auto& subviews = view()->subviews();
  const auto backgroundAt = std::find(subviews.begin(), subviews.end(), background);
  view()->insertSubview(slideBg_, static_cast<std::size_t>(backgroundAt - subviews.begin()) + 1);

  // The second tab, then the first, so that every button has been given its
  // selection picture. With fewer than two pages, what there is is selected.
  if (buttons_.size() >= 2) selectedTab(*buttons_[1]);
  if (!buttons_.empty()) selectedTab(*buttons_[0]);
}

std::shared_ptr<ui::Button> CustomTabBar::makeTabButton(int k, ui::Rect frame) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setImage(ui::Image::named(tabImageName(k + 1, false)));
  button->setTag(k);
  button->addTarget(weakSelf(this), &CustomTabBar::selectedTab);

  auto label = std::make_shared<ui::Label>(ui::Rect{0, kCaptionTop, frame.width(), kCaptionHeight});
  label->setFont(ui::Font::system(kCaptionFontSize));
  label->setTextColor(ui::Color::blackColor());
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setBackgroundColor(ui::Color::clearColor());
  label->setTag(k + kCaptionTagOffset);
  label->setText(caption(k));
  button->addSubview(label);
  return button;
}

// The index is stored before slideTabBg runs, because that method compares every button's tag with
// it.
void CustomTabBar::selectedTab(ui::Button& button) {
  currentSelectedIndex_ = button.tag();
  setSelectedIndex(currentSelectedIndex_);
  slideTabBg(button);
}

void CustomTabBar::slideTabBg(ui::Button&) {
  for (const auto& button : buttons_) {
    const int tag = button->tag();
    // With tag 3 selected the fourth button shows nav_4_h.png and a fifth one nav_4.png: they
    // share a picture number, and the tag decides which is highlighted.
    button->setImage(ui::Image::named(tabImageName(selectionImageNumber(tag), tag == currentSelectedIndex_)));
  }
}

void CustomTabBar::tabbarShow() {
  for (const auto& subview : view()->subviews()) {
    if (subview->isHidden()) subview->setHidden(false);
  }
}

// The captions need no case of their own: they are subviews of the buttons and vanish with them.
void CustomTabBar::tabbarHidden() {
  for (const auto& subview : view()->subviews()) {
    if (dynamic_cast<ui::Button*>(subview.get()) || dynamic_cast<ui::ImageView*>(subview.get())) {
      subview->setHidden(true);
    }
  }
  tabBar()->setHidden(true);
}
