#pragma once

#include <functional>
#include <memory>
#include <string>

#include "DateFormat.h"
#include "ui/ScrollViewDelegate.h"

class DemoTableFooterView;
class DemoTableHeaderView;
namespace ui {
class TableView;
}

// Pull-to-refresh and load-more for a list page's table. Pulling the list
// down past the header's height and letting go starts a refresh; scrolling
// to within 20 points of the end (or, for a list that asks for it, pulling
// it 30 points past its end) starts loading the next page, while more may
// be loaded. The page's hooks run on the next turn of the main loop;
// the page reports back with refreshCompleted() and loadMoreCompleted() as
// soon as its request has started.
class PullToRefreshTableController : public ui::ScrollViewDelegate,
                                     public std::enable_shared_from_this<PullToRefreshTableController> {
 public:
  using Hook = std::function<void()>;

  static constexpr const char* kPullText = "下拉即可刷新...";
  static constexpr const char* kReleaseText = "松开即可更新...";
  static constexpr const char* kDefaultWaitingText = "加载中...";
  static constexpr const char* kLoadMoreText = "上拉加载更多...";
  static constexpr const char* kLoadingText = "正在加载...";
  static constexpr const char* kReleaseToLoadText = "释放开始加载...";
  static constexpr const char* kUpdatedFormat = "最后更新: %@";
  static constexpr const char* kUpdatedDatePattern = "yyyy/MM/dd hh:mm:ss a";
  // Where the next page starts loading: the distance of the content's end
  // below the list's bottom edge under which it loads, and what the footer
  // says then. Between it and the footer's height the footer invites. A
  // pull past the end is one gesture: it loads once, however long the
  // finger stays there after the page came, and the next pull loads again.
  struct LoadMoreTrigger {
    double distance;
    const char* text;
    bool oncePerPull;
  };
  static constexpr LoadMoreTrigger kNearTheEnd{20, kLoadingText, false};
  static constexpr LoadMoreTrigger kPulledPastTheEnd{-30, kReleaseToLoadText, true};
  // The footer height the trigger reads when the list has no footer.
  static constexpr double kNoFooterHeight = 52;
  static constexpr double kArrowTurnDuration = 0.18;

  // Puts the header above the table's content and the footer under it, and
  // follows the table's scrolling. Either view may be null.
  static std::shared_ptr<PullToRefreshTableController> attach(const std::shared_ptr<ui::TableView>& table,
                                                              std::shared_ptr<DemoTableHeaderView> header,
                                                              std::shared_ptr<DemoTableFooterView> footer);

  // The page's hooks: reload from page 1, and load the next page.
  void setAddItemsOnTop(Hook hook) { addItemsOnTop_ = std::move(hook); }
  void setAddItemsOnBottom(Hook hook) { addItemsOnBottom_ = std::move(hook); }
  // The header's title while a refresh runs.
  void setWaitingText(std::string text) { waitingText_ = std::move(text); }
  // Where the next page starts loading (near the end unless told).
  void setLoadMoreTrigger(LoadMoreTrigger trigger) { loadMoreTrigger_ = trigger; }
  // Whether a refresh writes when it ran into the header's time line (it
  // does unless told); a list that keeps no such time leaves the line as
  // it was.
  void setTellsUpdateTime(bool tells) { tellsUpdateTime_ = tells; }

  // Whether more rows may be loaded: the pages decide from their replies.
  bool canLoadMore() const { return canLoadMore_; }
  void setCanLoadMore(bool can) {
    canLoadMore_ = can;
    retryOnNextDrag_ = false;
  }
  // A next page that failed: it is asked for again from the rider's next
  // drag, not on every scroll event while the same finger stays at the end
  // of the list. Setting canLoadMore again drops the wait.
  void retryLoadMoreOnNextDrag() {
    canLoadMore_ = false;
    retryOnNextDrag_ = true;
  }
  bool isRefreshing() const { return refreshing_; }
  bool isLoadingMore() const { return loadingMore_; }
  bool isDragging() const { return dragging_; }

  // The header says the list loads, as while a pull-down's refresh runs,
  // for a list that loads by itself.
  void showRefreshing();
  // The refresh's request has started: the header closes and, unless told
  // otherwise, tells the device's time: when the rider last pulled, not the
  // service's time.
  void refreshCompleted();
  // The next page's request has started: the footer's spinner stops and its
  // text shows only while more may be loaded.
  void loadMoreCompleted();

  const std::shared_ptr<DemoTableHeaderView>& header() const { return header_; }
  const std::shared_ptr<DemoTableFooterView>& footer() const { return footer_; }

  // ui::ScrollViewDelegate
  void scrollViewDidScroll(ui::ScrollView& view) override;
  void scrollViewWillBeginDragging(ui::ScrollView& view) override;
  void scrollViewDidEndDragging(ui::ScrollView& view, bool willDecelerate) override;

 private:
  double headerHeight() const;
  double footerHeight() const;
  void showPullFeedback(double pulled);
  void turnArrow(bool turned);
  void tellUpdateTime();
  void startRefresh(ui::ScrollView& view);
  void startLoadMore();
  void runOnNextTurn(const Hook& hook);

  std::weak_ptr<ui::TableView> table_;
  std::shared_ptr<DemoTableHeaderView> header_;
  std::shared_ptr<DemoTableFooterView> footer_;
  Hook addItemsOnTop_;
  Hook addItemsOnBottom_;
  std::string waitingText_ = kDefaultWaitingText;
  LoadMoreTrigger loadMoreTrigger_ = kNearTheEnd;
  bool tellsUpdateTime_ = true;
  bool canLoadMore_ = false;
  bool retryOnNextDrag_ = false;
  // A load started since the rider last began a drag.
  bool loadedSinceDragBegan_ = false;
  bool refreshing_ = false;
  bool loadingMore_ = false;
  bool dragging_ = false;
  bool arrowTurned_ = false;
};
