/*
 * Lays the pages side by side in a paging scroll view and keeps a map from index to controller for
 * those in view. Each scroll first brings that map up to date, then works out the nearest page and
 * reports it if it changed. Moving by call and reloading go through the same building step, then
 * tell the at-rest listener.
 */
#include "ui/PagingView.h"

#include <algorithm>
#include <cmath>

#include "ui/ScrollView.h"
#include "ui/ViewController.h"

namespace ui {

std::shared_ptr<PagingView> PagingView::make(Rect frame, int pageCount, PageMaker maker, PageChanged changed) {
  std::shared_ptr<PagingView> pager(new PagingView(frame, pageCount, std::move(maker), std::move(changed)));
  // Done after construction, because attaching needs a shared pointer to the pager, which doesn't
  // exist while the constructor runs.
  pager->attach(pager);
  return pager;
}

PagingView::PagingView(Rect frame, int pageCount, PageMaker maker, PageChanged changed)
    : View(frame), pageCount_(std::max(pageCount, 0)), maker_(std::move(maker)), changed_(std::move(changed)) {
  setBackgroundColor(Color::clearColor());
  scrollView_ = std::make_shared<ScrollView>(Rect{0, 0, frame.width(), frame.height()});
  scrollView_->setPagingEnabled(true);
  scrollView_->setBackgroundColor(Color::clearColor());
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setContentSize({frame.width() * pageCount_, frame.height()});
}

PagingView::~PagingView() {
  // The pages' controllers end their work (timers, requests) with the pager.
  for (auto& [index, page] : pages_) page->release();
}

void PagingView::attach(const std::shared_ptr<PagingView>& self) {
  // Shares the pager's ownership count while pointing at its delegate base.
  scrollView_->setDelegate(std::shared_ptr<ScrollViewDelegate>(self, self.get()));
  addSubview(scrollView_);
}

void PagingView::showPage(int index) {
  if (pageCount_ == 0) return;
  current_ = std::clamp(index, 0, pageCount_ - 1);
  // Set before moving, so that the move reports no change.
  scrollView_->setContentOffset({current_ * frame().width(), 0});
  // Called directly so that the pages are made even when the offset was already right; pages that
  // exist are kept.
  buildPagesInView();
  tellCameToRest();
}

void PagingView::reloadPages() {
  while (!pages_.empty()) dropPage(pages_.begin());
  buildPagesInView();
  tellCameToRest();
}

void PagingView::tellCameToRest() {
  // A copy: the listener may set itself anew.
  if (const auto tell = cameToRest_) tell();
}

std::shared_ptr<ViewController> PagingView::pageAt(int index) const {
  const auto found = pages_.find(index);
  return found == pages_.end() ? nullptr : found->second;
}

std::vector<int> PagingView::shownPages() const {
  std::vector<int> indexes;
  for (const auto& [index, page] : pages_) indexes.push_back(index);
  return indexes;
}

std::vector<std::shared_ptr<ViewController>> PagingView::pageControllers() const {
  std::vector<std::shared_ptr<ViewController>> controllers;
  for (const auto& [index, page] : pages_) controllers.push_back(page);
  return controllers;
}

void PagingView::scrollViewDidScroll(ScrollView&) {
  // Before the report, so that a listener asking pageAt for the new page finds it, if the maker
  // gave one.
  buildPagesInView();
  const int nearest = nearestPage();
  if (nearest == current_) return;
  current_ = nearest;
  if (changed_) changed_(current_);
}

void PagingView::scrollViewDidEndDecelerating(ScrollView&) { tellCameToRest(); }

int PagingView::nearestPage() const {
  const double width = frame().width();
  if (width <= 0 || pageCount_ == 0) return 0;
  // Rounds to the closer page: at width 320, offset 150 gives 0 and offset 170 gives 1. The clamp
  // covers offsets pulled past either end.
  const int page = static_cast<int>(std::lround(scrollView_->contentOffset().x / width));
  return std::clamp(page, 0, pageCount_ - 1);
}

void PagingView::dropPage(std::map<int, std::shared_ptr<ViewController>>::iterator page) {
  // This copy keeps the controller alive once the map entry is erased, so its view can be taken
  // out and the controller released afterwards.
  auto controller = page->second;
  pages_.erase(page);
  controller->view()->removeFromSuperview();
  controller->release();
}

void PagingView::buildPagesInView() {
  const double width = frame().width();
  if (width <= 0 || pageCount_ == 0) return;
  const double left = scrollView_->contentOffset().x;
  // Every page with any part between the view's edges.
  const int first = std::clamp(static_cast<int>(std::floor(left / width)), 0, pageCount_ - 1);
  // The last page is one less than the rounded-up right edge. At width 320, offset 100 gives pages
  // 0 to 1, while offset 320 gives page 1 alone, as page 2 only touches the edge.
  const int last = std::clamp(static_cast<int>(std::ceil((left + width) / width)) - 1, 0, pageCount_ - 1);

  for (auto it = pages_.begin(); it != pages_.end();) {
    if (it->first < first || it->first > last) {
      // Taken first, since dropPage erases the entry and makes its iterator invalid.
      auto next = std::next(it);
      dropPage(it);
      it = next;
    } else {
      ++it;
    }
  }
  for (int index = first; index <= last; ++index) {
    if (pages_.contains(index) || !maker_) continue;
    auto page = maker_(index);
    // A page the maker refuses is not remembered, so it is asked for again at the next build while
    // still in view.
    if (!page) continue;
    const auto& view = page->view();
    view->setFrame({index * width, 0, width, frame().height()});
    scrollView_->addSubview(view);
    pages_.emplace(index, std::move(page));
  }
}

}  // namespace ui
