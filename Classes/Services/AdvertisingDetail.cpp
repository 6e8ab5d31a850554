/*
 * Pages through a list of news items while one current item serves the popup menu. viewDidLoad
 * settles the list and the start index, builds the pager, then calls show, so goSet finds the item
 * and its mark filled in. Afterwards the pager calls back by index: makePage builds a page and
 * marks its item read, and show moves the current item, which the menu entries read when they are
 * chosen.
 */
#include "AdvertisingDetail.h"

#include <algorithm>

#include "FavouritesAndHistories.h"
#include "NavigationBars.h"
#include "NewsSwipePager.h"
#include "PopupMenuBuilder.h"
#include "PublicMethod.h"
#include "ZiXunDetail.h"
#include "ui/Window.h"

std::shared_ptr<ui::ViewController> AdvertisingDetail::make(const AdvertisingDetailLink& link) {
  auto page = std::make_shared<AdvertisingDetail>();
  page->setInfoArray(link.InfoArray);
  page->setCurrentIndex(link.CurrentIndex);
  page->setContentDict(link.ContentDict);
  page->setNavTitle(link.NavTitle);
  return page;
}

void AdvertisingDetail::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  const std::string title = navTitle_ && !navTitle_->empty() ? *navTitle_ : kDefaultTitle;
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, title);
  setTitle(title);

  // An opener that hands no list still gets its item shown.
  if (infoArray_.empty()) infoArray_.push_back(contentDict_);
  // The list holds at least one item here, so the upper bound is never below 0, as std::clamp
  // requires. With three items an index of 7 becomes 2 and -1 becomes 0.
  currentIndex_ = std::clamp(currentIndex_, 0, static_cast<int>(infoArray_.size()) - 1);

  // The page owns the pager, so the pager's callbacks hold the page weakly; a strong pointer would
  // keep both alive in a cycle.
  auto page = weakSelf(this);
  pager_ = NewsSwipePager::make(
      ui::Rect{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight},
      static_cast<int>(infoArray_.size()),
      [page](int index) -> std::shared_ptr<ui::ViewController> {
        auto self = page.lock();
        return self ? self->makePage(index) : nullptr;
      },
      [page](int index) {
        if (auto self = page.lock()) self->show(index);
      });
  view()->addSubview(pager_);
  // Moved before any page is made, so only the pages around the start are.
  pager_->showPage(currentIndex_);
  // Fills the item, title and favourite mark before goSet passes isFav_ on to the menu.
  show(currentIndex_);
  goSet();
}

std::shared_ptr<ui::ViewController> AdvertisingDetail::makePage(int index) const {
  // An index past either end of the list yields no page.
  if (index < 0 || index >= static_cast<int>(infoArray_.size())) return nullptr;
  const NewsRecord& item = infoArray_[static_cast<std::size_t>(index)];
  auto detail = std::make_shared<ZiXunDetail>();
  detail->setContentDict(item);
  // An item without an id has no read mark to keep.
  if (!item.ID.empty()) PublicMethod::setNewsRead(item.ID);
  return detail;
}

void AdvertisingDetail::show(int index) {
  // The index must lie within infoArray_, since it is used unchecked. Everything the menu reads is
  // updated together here.
  currentIndex_ = index;
  contentDict_ = infoArray_[static_cast<std::size_t>(index)];
  shownTitle_ = contentDict_.Title;
  isFav_ = FavouritesAndHistories::isFavouriteNews(contentDict_.ID);
}

// --- Popup menu ---

void AdvertisingDetail::goSet() {
  actions_.addPopupMenu({
      actions_.shareEntry([this] { return contentDict_.Content; }),
      actions_.feedbackEntry([this] { return shownTitle_; }),
      actions_.favouriteEntry(isFav_, [this] { return saveFavourite(); }),
  });
}

void AdvertisingDetail::radialMenuWillOpen(ui::RadialMenu& menu) {
  // The favourite entry was built with the mark of the first item; swiping changes isFav_, so the
  // picture is set again at each opening.
  PopupMenuBuilder::setAwesomeMenuItemImage(menu, kFavourite, isFav_);
}

bool AdvertisingDetail::saveFavourite() {
  const std::string& id = contentDict_.ID;
  // The store decides and not isFav_, so a mark changed elsewhere since show is still toggled from
  // its real state.
  if (FavouritesAndHistories::isFavouriteNews(id)) {
    FavouritesAndHistories::deleteFavouriteNews(id);
    isFav_ = false;
  } else {
    FavouritesAndHistories::saveNews(contentDict_.toJson());
    isFav_ = true;
  }
  return isFav_;
}
