#pragma once

#include <memory>
#include <optional>
#include <string>

#include "FramedPage.h"
#include "NewsRecord.h"
#include "NewsTickerHost.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PagedTable.h"
#include "RecordPageReplies.h"
#include "ZiXunListSource.h"
#include "ui/RadialMenuDelegate.h"

// The news list: the general news, the festival news, or one line's or one
// station's notices (ZiXunListSource decides from the opener's link). The
// news come a page at a time: pulling the list down reloads page 1,
// scrolling to its end loads the next page until one comes back empty.
// Each reply is applied to the page it asked for, and only the reply of
// the request asked last is applied; a failure leaves the rows as they
// were. Unread items carry a marker; a tap opens the detail pager on a copy
// of the list. Every list but a line's notices shows the news ticker.
class ZiXunXinXi : public FramedPage, public NewsTickerHost, public ui::RadialMenuDelegate {
 public:
  static constexpr double kTimeout = 5;
  static constexpr double kRowHeight = 40;
  static constexpr double kBarsHeight = 64;
  static constexpr const char* kFeedbackSubject = "新闻资讯";

  static std::shared_ptr<ui::ViewController> make(const ZiXunXinXiLink& link);

  explicit ZiXunXinXi(const ZiXunXinXiLink& link);

  const ZiXunListSource& source() const { return source_; }
  const std::vector<NewsRecord>& items() const { return pages_.rows(); }
  const RecordPageReplies<NewsRecord>& pages() const { return pages_; }
  const std::shared_ptr<ui::TableView>& table() const { return list_->table(); }
  const std::shared_ptr<PullToRefreshTableController>& pullController() const { return list_->pullController(); }
  const std::shared_ptr<ui::RadialMenu>& menu() const { return actions_.menu(); }

  // The pull-down: page 1 again.
  void addItemsOnTop() { list_->reload(); }

  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  PagedTable::Rows listRows();
  PagedTable::Options listOptions() const;
  static std::shared_ptr<ui::TableViewCell> cellFor(ui::TableView& table, const NewsRecord& item);
  PageLink pagerLink(int row) const;
  void goSet();

  ZiXunListSource source_;
  // The service names no page size: any page with an item may have a successor.
  RecordPageReplies<NewsRecord> pages_{1};
  PageActions actions_{*this};
  std::shared_ptr<PagedTable> list_;
};
