#pragma once

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "PageActions.h"
#include "ui/Rect.h"

class DemoTableFooterView;
class PullToRefreshTableController;
namespace ui {
class TableView;
class ViewController;
}  // namespace ui

// What the nearby result lists and the point search page's place tab share:
// the list (clear, no separator lines, 50-point rows) with its load-more
// footer, the load-more trigger and the pull (which reloads nothing), and the
// popup menu with "分享" and "意见反馈". The page owning the frame gives the
// list's data source and delegate, its load-more request and its share text.
class SearchListFrame {
 public:
  static constexpr double kRowHeight = 50;
  static constexpr const char* kFeedbackSubject = "周边搜索";
  static constexpr const char* kNoAddress = "暂无信息";

  struct ShareItem {
    std::string name;
    std::optional<std::string> address;
  };

  SearchListFrame(ui::ViewController& page, PageActions& actions);

  // The list at the frame, in the page's view; `loadMore` sends the page's
  // next request when the rider reaches the end of the list.
  std::shared_ptr<ui::TableView> buildList(ui::Rect frame, std::function<void()> loadMore);
  // The popup menu; `shareText` is the text of a text share, as it is when chosen.
  // The frame of a list that fills a page below the bars (the page's view
  // is sized so only once it is shown).
  static ui::Rect belowTheBars();
  // The menu over the list, which gets room to scroll its last rows clear of it.
  void goSet(std::function<std::string()> shareText);
  // The same menu on a page without the list.
  static void addShareAndFeedbackMenu(PageActions& actions, std::function<std::string()> shareText);

  bool canLoadMore() const;
  void setCanLoadMore(bool can);
  // No more pages: the footer's line is hidden and its spinner stopped.
  void stopFooter();

  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::shared_ptr<PullToRefreshTableController>& pull() const { return pull_; }
  std::shared_ptr<DemoTableFooterView> footer() const;

  // "<intro>1、A 地址：X；2、B 地址：暂无信息。"
  static std::string shareText(const std::string& intro, const std::vector<ShareItem>& items);

 private:
  ui::ViewController& page_;
  PageActions& actions_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<PullToRefreshTableController> pull_;
};
