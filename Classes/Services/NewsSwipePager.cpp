#include "NewsSwipePager.h"

#include <algorithm>
#include <cmath>

#include "ui/ScrollView.h"
#include "ui/ViewController.h"

std::shared_ptr<NewsSwipePager> NewsSwipePager::make(ui::Rect frame, int pageCount, PageMaker maker,
                                                     PageChanged changed) {
  std::shared_ptr<NewsSwipePager> pager(new NewsSwipePager(frame, pageCount, std::move(maker), std::move(changed)));
  pager->scrollView_->setDelegate(std::shared_ptr<ui::ScrollViewDelegate>(pager, pager.get()));
  pager->addSubview(pager->scrollView_);
  return pager;
}

NewsSwipePager::NewsSwipePager(ui::Rect frame, int pageCount, PageMaker maker, PageChanged changed)
    : ui::View(frame), pageCount_(std::max(pageCount, 0)), maker_(std::move(maker)), changed_(std::move(changed)) {
  setBackgroundColor(ui::Color::clearColor());
  scrollView_ = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, frame.width(), frame.height()});
  scrollView_->setPagingEnabled(true);
  scrollView_->setBackgroundColor(ui::Color::clearColor());
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setContentSize({frame.width() * pageCount_, frame.height()});
}

void NewsSwipePager::showPage(int index) {
  if (pageCount_ == 0) return;
  current_ = std::clamp(index, 0, pageCount_ - 1);
  // Set before moving, so that the move reports no change.
  scrollView_->setContentOffset({current_ * frame().width(), 0});
  buildPagesInView();
}

std::shared_ptr<ui::ViewController> NewsSwipePager::pageAt(int index) const {
  const auto found = pages_.find(index);
  return found == pages_.end() ? nullptr : found->second;
}

void NewsSwipePager::scrollViewDidScroll(ui::ScrollView&) {
  buildPagesInView();
  const int nearest = nearestPage();
  if (nearest == current_) return;
  current_ = nearest;
  if (changed_) changed_(current_);
}

int NewsSwipePager::nearestPage() const {
  const double width = frame().width();
  if (width <= 0 || pageCount_ == 0) return 0;
  const int page = static_cast<int>(std::lround(scrollView_->contentOffset().x / width));
  return std::clamp(page, 0, pageCount_ - 1);
}

void NewsSwipePager::buildPagesInView() {
  const double width = frame().width();
  if (width <= 0 || pageCount_ == 0) return;
  const double left = scrollView_->contentOffset().x;
  // Every page with any part between the view's edges.
  const int first = std::clamp(static_cast<int>(std::floor(left / width)), 0, pageCount_ - 1);
  const int last = std::clamp(static_cast<int>(std::ceil((left + width) / width)) - 1, 0, pageCount_ - 1);

  for (auto it = pages_.begin(); it != pages_.end();) {
    if (it->first < first || it->first > last) {
      it->second->view()->removeFromSuperview();
      it->second->release();
      it = pages_.erase(it);
    } else {
      ++it;
    }
  }
  for (int index = first; index <= last; ++index) {
    if (pages_.contains(index) || !maker_) continue;
    auto page = maker_(index);
    if (!page) continue;
    const auto& view = page->view();
    view->setFrame({index * width, 0, width, frame().height()});
    scrollView_->addSubview(view);
    pages_.emplace(index, std::move(page));
  }
}
