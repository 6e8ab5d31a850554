/*
 * Shows the plans of one route search as pages to swipe through. make copies the link's inputs
 * into the page before its view loads, and viewDidLoad then builds the tab strip, the pager and
 * the popup menu from them. The pager calls back into makePage for a step view and into colourTabs
 * when the page changes, while a tapped tab drives the pager through fangan. The size of items_
 * decides whether there are tabs and which indexes are valid.
 */
#include "BusroutesPageDetail.h"

#include <algorithm>

#include "NavigationBars.h"
#include "subView.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/PagingView.h"
#include "ui/Window.h"

namespace {

const ui::Color kCurrentTabColour = ui::Color::rgb(111, 168, 115);

}  // namespace

std::shared_ptr<ui::ViewController> BusroutesPageDetail::make(const BusroutesPageDetailLink& link) {
  auto page = std::make_shared<BusroutesPageDetail>();
  page->setItemDict(link.itemDict);
  page->setCurrentIndex(link.currentIndex);
  page->setBeginPointName(link.beginPointName);
  page->setOverPointName(link.overPointName);
  return page;
}

std::shared_ptr<ui::Button> BusroutesPageDetail::tab(int index) const {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return nullptr;
  return tabs_[static_cast<std::size_t>(index)];
}

void BusroutesPageDetail::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  const std::string title = beginPointName_ + " -> " + overPointName_;
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, title);
  setTitle(title);

  // Without a strip the pager starts at 0 and gains its 40 points of height; with one it starts at
  // 40.
  const double top = planCount() >= 2 ? kTabStripHeight : 0;
  if (planCount() >= 2) addTabStrip();

  // The page owns the pager, so callbacks holding a strong pointer would keep both alive in a
  // cycle.
  auto page = weakSelf(this);
  pager_ = ui::PagingView::make(
      {0, top, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight - top}, planCount(),
      [page](int index) -> std::shared_ptr<ui::ViewController> {
        auto self = page.lock();
        return self ? self->makePage(index) : nullptr;
      },
      [page](int index) {
        if (auto self = page.lock()) self->colourTabs(index);
      });
  view()->addSubview(pager_);
  if (planCount() > 0) {
    // The index comes from the link and may not fit the plans: 5 with three plans becomes 2. The
    // check above is needed because std::clamp with an upper bound of -1 is undefined.
    currentIndex_ = std::clamp(currentIndex_, 0, planCount() - 1);
    pager_->showPage(currentIndex_);
    // The pager starts on the first plan: moving elsewhere is a change.
    if (currentIndex_ != 0) colourTabs(currentIndex_);
  }
  goSet();
}

void BusroutesPageDetail::addTabStrip() {
  auto strip = std::make_shared<ui::ImageView>(ui::Rect{0, 0, 320, kTabStripHeight});
  strip->setImage(ui::Image::named("tab_bg_buslist.png"));
  view()->addSubview(strip);
  // Whole-number division: three plans give tabs 106 wide at 0, 106 and 212, leaving 2 points free
  // on the right.
  const int width = 320 / planCount();
  for (int index = 0; index < planCount(); ++index) {
    auto button = std::make_shared<ui::Button>(ui::Rect{static_cast<double>(index * width), 10,
                                                        static_cast<double>(width), 25});
    // The tag carries the plan index to fangan, which subtracts the base again: the third tab is
    // 2002.
    button->setTag(kTabTagBase + index);
    button->setTitle("方案" + std::to_string(index + 1));
    button->setTitleColor(ui::Color::blackColor());
    button->setTitleFont(ui::Font::system(12));
    button->addTarget(weakSelf(this), &BusroutesPageDetail::fangan);
    view()->addSubview(button);
    tabs_.push_back(button);
  }
}

std::shared_ptr<ui::ViewController> BusroutesPageDetail::makePage(int index) {
  if (index < 0 || index >= planCount()) return nullptr;
  auto step = std::make_shared<subView>();
  // The entry may be an empty optional; it is passed on as it is, and the end names are set either
  // way.
  step->setPlan(items_[static_cast<std::size_t>(index)]);
  step->setBeginPointName(beginPointName_);
  step->setOverPointName(overPointName_);
  step->setDelegate(weakSelf(static_cast<subViewDelegate*>(this)));
  step->setIsShowTabHeader(planCount() > 1);
  return step;
}

void BusroutesPageDetail::fangan(ui::Button& tapped) {
  const int index = tapped.tag() - kTabTagBase;
  if (index < 0 || index >= planCount()) return;
  colourTabs(index);
  // The page on screen gets a new step view, as every page shown after it.
  pager_->reloadPages();
  pager_->showPage(index);
}

void BusroutesPageDetail::colourTabs(int current) {
  // Runs over the tabs, not the plans, so it does nothing when a single plan has no strip.
  for (int index = 0; index < static_cast<int>(tabs_.size()); ++index) {
    tabs_[static_cast<std::size_t>(index)]->setTitleColor(index == current ? kCurrentTabColour
                                                                           : ui::Color::blackColor());
  }
}

RouteSearchDemoViewControllerLink BusroutesPageDetail::mapLink() const {
  // Swipes do not update currentIndex_, so once the pager exists it is the one to ask for the plan
  // on screen.
  const int index = pager_ ? pager_->currentPage() : currentIndex_;
  RouteSearchDemoViewControllerLink link{.beginPointName = beginPointName_, .overPointName = overPointName_,
                                         .index = index};
  // With no plan at that index the link still carries both names and the index, but its plan stays
  // unset.
  if (index >= 0 && index < planCount()) link.plan = items_[static_cast<std::size_t>(index)];
  return link;
}

void BusroutesPageDetail::goSet() {
  // The entries take functions rather than finished values, so the map link can follow whichever
  // page is showing when it is asked for.
  actions_.addPopupMenu({
      actions_.pageEntry("地图", "map_btn.png", [this] { return PageLink{mapLink()}; }),
      actions_.feedbackEntry([this] { return beginPointName_ + "到" + overPointName_; }),
  });
}

std::vector<std::shared_ptr<ui::ViewController>> BusroutesPageDetail::allChildren() const {
  if (!pager_) return {};
  return pager_->pageControllers();
}
