/*
 * Builds a page's list, joins its pull controller to the page's load request, and makes the shared
 * menu and the numbered share text. buildList comes first: until it has run there is no table or
 * controller, so canLoadMore answers false, footer answers null, and setCanLoadMore and stopFooter
 * do nothing. The page and its actions are held by reference and must outlive the frame.
 */
#include "SearchListFrame.h"

#include "DemoTableFooterView.h"
#include "ListTables.h"
#include "PullToRefreshTableController.h"
#include "ui/ActivityIndicator.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

SearchListFrame::SearchListFrame(ui::ViewController& page, PageActions& actions) : page_(page), actions_(actions) {}

std::shared_ptr<ui::TableView> SearchListFrame::buildList(ui::Rect frame, std::function<void()> loadMore) {
  table_ = ListTables::clear(frame);
  table_->setRowHeight(kRowHeight);
  page_.view()->addSubview(table_);
  // No pull-down header: a pull only completes, it reloads nothing.
  pull_ = PullToRefreshTableController::attach(table_, nullptr, DemoTableFooterView::load());
  // The controller keeps both callbacks, so a strong pointer inside them would make it own itself
  // and stay alive for good.
  std::weak_ptr<PullToRefreshTableController> weakPull = pull_;
  pull_->setAddItemsOnTop([weakPull] {
    if (auto pull = weakPull.lock()) pull->refreshCompleted();
  });
  // The load is over as soon as its request is sent; the page's overlay
  // holds the rider off until the answer.
  pull_->setAddItemsOnBottom([weakPull, loadMore = std::move(loadMore)] {
    if (loadMore) loadMore();
    if (auto pull = weakPull.lock()) pull->loadMoreCompleted();
  });
  return table_;
}

ui::Rect SearchListFrame::belowTheBars() {
  return {0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - ui::NavigationBar::kHeight};
}

void SearchListFrame::goSet(std::function<std::string()> shareText) {
  addShareAndFeedbackMenu(actions_, std::move(shareText));
}

void SearchListFrame::addShareAndFeedbackMenu(PageActions& actions, std::function<std::string()> shareText) {
  actions.addPopupMenu(
      {actions.shareEntry(std::move(shareText)), actions.feedbackEntry([] { return std::string(kFeedbackSubject); })});
}

bool SearchListFrame::canLoadMore() const { return pull_ && pull_->canLoadMore(); }

void SearchListFrame::setCanLoadMore(bool can) {
  if (pull_) pull_->setCanLoadMore(can);
}

// Changes just what the footer shows; whether another load may start is set apart, through
// setCanLoadMore.
void SearchListFrame::stopFooter() {
  const auto shownFooter = footer();
  if (!shownFooter) return;
  shownFooter->infoLabel()->setHidden(true);
  shownFooter->activityIndicator()->stopAnimating();
}

std::shared_ptr<DemoTableFooterView> SearchListFrame::footer() const { return pull_ ? pull_->footer() : nullptr; }

// Separators go before each item but the first, so no items gives the intro and "。" alone. An
// absent address becomes kNoAddress, while a present but empty one stays empty.
std::string SearchListFrame::shareText(const std::string& intro, const std::vector<ShareItem>& items) {
  std::string text = intro;
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (index > 0) text += "；";
    text += std::to_string(index + 1) + "、" + items[index].name + " 地址：" + items[index].address.value_or(kNoAddress);
  }
  return text + "。";
}
