/*
 * Turns a table's scroll events into two requests to the page: a refresh when the list is pulled
 * down far enough, and the next page when its end comes near. Drag begin, scroll and drag end feed
 * a small set of flags, and the hooks are posted to the main run loop. refreshing_ and
 * loadingMore_ stay set until the page calls refreshCompleted() or loadMoreCompleted(), and block
 * a second request of the same kind meanwhile. Instances must be owned by a shared_ptr, as attach
 * makes them, because posting a hook relies on weak_from_this().
 */
#include "PullToRefreshTableController.h"

#include <numbers>

#include "DemoTableFooterView.h"
#include "DemoTableHeaderView.h"
#include "RunLoop.h"
#include "ServiceClock.h"
#include "ui/ActivityIndicator.h"
#include "ui/Animation.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TurnableImageView.h"

std::shared_ptr<PullToRefreshTableController> PullToRefreshTableController::attach(
    const std::shared_ptr<ui::TableView>& table, std::shared_ptr<DemoTableHeaderView> header,
    std::shared_ptr<DemoTableFooterView> footer) {
  auto controller = std::make_shared<PullToRefreshTableController>();
  controller->table_ = table;
  controller->header_ = std::move(header);
  controller->footer_ = std::move(footer);
  if (!table) return controller;
  if (const auto& pulled = controller->header_) {
    // Above the content, seen only while the list is pulled down.
    pulled->setFrame({0, -pulled->frame().height(), table->frame().width(), pulled->frame().height()});
    pulled->title()->setText(kPullText);
    table->addSubview(pulled);
  }
  if (controller->footer_) table->setTableFooterView(controller->footer_);
  // The table holds its scroll delegate weakly; the page keeps the controller.
  static_cast<ui::ScrollView&>(*table).setDelegate(controller);
  return controller;
}

double PullToRefreshTableController::headerHeight() const {
  // Without a header the pull threshold and the open inset are still 52 points, so a refresh works
  // with no header view.
  return header_ ? header_->frame().height() : kNoFooterHeight;
}

double PullToRefreshTableController::footerHeight() const {
  return footer_ ? footer_->frame().height() : kNoFooterHeight;
}

void PullToRefreshTableController::scrollViewWillBeginDragging(ui::ScrollView&) {
  // After a failed page the new drag makes loading possible again; setCanLoadMore also clears the
  // retry flag, so one failure gives one retry.
  if (retryOnNextDrag_) {
    setCanLoadMore(true);
    if (footer_) footer_->infoLabel()->setHidden(false);
  }
  loadedSinceDragBegan_ = false;
  // A drag begun during a refresh is not recorded, so letting it go starts nothing, even if the
  // refresh has ended by then.
  if (!refreshing_) dragging_ = true;
}

void PullToRefreshTableController::scrollViewDidScroll(ui::ScrollView& view) {
  const double offset = view.contentOffset().y;
  if (!refreshing_ && dragging_ && offset < 0) {
    showPullFeedback(-offset);
    return;
  }
  if (loadingMore_ || !canLoadMore_) return;
  if (loadMoreTrigger_.oncePerPull && loadedSinceDragBegan_) return;
  // How far the end of the content lies below the list's bottom edge.
  const double distance = view.contentSize().height - view.frame().height() - offset;
  const LoadMoreTrigger& trigger = loadMoreTrigger_;
  // With content 1000 high, a frame of 500, a footer of 52 and the 20-point trigger, offset 470
  // leaves 30 and only invites, while offset 485 leaves 15 and loads.
  if (distance > trigger.distance && distance < footerHeight()) {
    if (footer_) footer_->infoLabel()->setText(kLoadMoreText);
  } else if (distance < trigger.distance) {
    if (footer_) footer_->infoLabel()->setText(trigger.text);
    startLoadMore();
  }
}

void PullToRefreshTableController::scrollViewDidEndDragging(ui::ScrollView& view, bool) {
  const bool wasDragging = dragging_;
  dragging_ = false;
  if (!wasDragging || refreshing_) return;
  // The offset is negative while pulled: with a 60-point header, -60 starts a refresh and -59 does
  // not.
  if (-view.contentOffset().y >= headerHeight()) startRefresh(view);
}

void PullToRefreshTableController::showPullFeedback(double pulled) {
  if (!header_) return;
  const bool farEnough = pulled >= headerHeight();
  header_->title()->setText(farEnough ? kReleaseText : kPullText);
  turnArrow(farEnough);
}

void PullToRefreshTableController::turnArrow(bool turned) {
  // Scroll events arrive continuously, so the animation starts only when the pull crosses the
  // threshold.
  if (!header_ || turned == arrowTurned_) return;
  arrowTurned_ = turned;
  const auto arrow = header_->arrowImage();
  ui::Animation::animate(kArrowTurnDuration, [arrow, turned] { arrow->setRotation(turned ? std::numbers::pi : 0); });
}

void PullToRefreshTableController::startRefresh(ui::ScrollView& view) {
  refreshing_ = true;
  showRefreshing();
  // The header stays open while the refresh runs.
  ui::EdgeInsets inset = view.contentInset();
  inset.top = headerHeight();
  view.setContentInset(inset);
  // Flag and inset are set before the hook is posted, so a hook that completes at once finds them
  // ready to be undone.
  runOnNextTurn(addItemsOnTop_);
}

void PullToRefreshTableController::showRefreshing() {
  if (!header_) return;
  header_->title()->setText(waitingText_);
  header_->arrowImage()->setHidden(true);
  header_->activityIndicator()->startAnimating();
}

void PullToRefreshTableController::refreshCompleted() {
  refreshing_ = false;
  if (header_) {
    header_->activityIndicator()->stopAnimating();
    header_->title()->setText(kPullText);
    // The flag is reset together with the rotation; otherwise the next pull past the threshold
    // would not turn the arrow.
    arrowTurned_ = false;
    header_->arrowImage()->setRotation(0);
    header_->arrowImage()->setHidden(false);
    if (tellsUpdateTime_) tellUpdateTime();
  }
  auto table = table_.lock();
  if (!table) return;
  ui::EdgeInsets inset = table->contentInset();
  inset.top = 0;
  table->setContentInset(inset);
  // A rider who has already scrolled into the rows keeps their place.
  if (table->contentOffset().y < 0) table->setContentOffset({table->contentOffset().x, 0}, true);
}

void PullToRefreshTableController::tellUpdateTime() {
  std::string line = kUpdatedFormat;
  // The format must contain "%@", since replace throws when find returns npos.
  line.replace(line.find("%@"), 2, DateFormat::format(net::ServiceClock::shared().deviceNow(), kUpdatedDatePattern));
  header_->time()->setText(line);
}

void PullToRefreshTableController::startLoadMore() {
  if (loadingMore_) return;
  loadingMore_ = true;
  loadedSinceDragBegan_ = true;
  if (footer_) footer_->activityIndicator()->startAnimating();
  runOnNextTurn(addItemsOnBottom_);
}

void PullToRefreshTableController::loadMoreCompleted() {
  loadingMore_ = false;
  if (!footer_) return;
  footer_->activityIndicator()->stopAnimating();
  // Reads canLoadMore_ as it stands at this call, so the page should set it first.
  footer_->infoLabel()->setHidden(!canLoadMore_);
}

void PullToRefreshTableController::runOnNextTurn(const Hook& hook) {
  std::weak_ptr<PullToRefreshTableController> weak = weak_from_this();
  // The hook belongs to the page: it runs only while this controller does.
  platform::RunLoop::main().post([weak, hook] {
    if (weak.lock() && hook) hook();
  });
}
