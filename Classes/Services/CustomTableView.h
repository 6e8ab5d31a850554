#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArticlePages.h"
#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

class PullToRefreshTableController;
namespace net {
class HttpRequest;
}
namespace ui {
class NavigationController;
class TableView;
}  // namespace ui

// The article list: posts its creator's form fields and a page index to a
// list service, shows each article's Name in a plain row, pages with pull
// down and pull up, and opens the web page for a tapped row. The first page
// is kept in the store, so that a list that cannot be loaded still shows it.
class CustomTableView : public FramedPage, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  static constexpr const char* kCellIdentifier = "Cell";
  static constexpr const char* kNoArticlesToast = "暂无数据";
  static constexpr const char* kNoStoredArticlesToast = "暂无信息";
  static constexpr const char* kWaitingText = "请稍后...";
  static constexpr double kTimeout = 60;

  static std::shared_ptr<ui::ViewController> make(const CustomTableViewLink& link);

  CustomTableView() = default;
  ~CustomTableView() override;

  // Set before the page loads.
  void setRequestUrl(std::string url) { requestUrl_ = std::move(url); }
  void setKeyArray(std::vector<std::string> keys) { keyArray_ = std::move(keys); }
  void setValueArray(std::vector<std::string> values) { valueArray_ = std::move(values); }
  // Where a row's web page is pushed; the page's own stack when unset.
  void setSuperNav(std::weak_ptr<ui::NavigationController> navigation) { superNav_ = std::move(navigation); }
  void setTableviewWidth(float width) { tableviewWidth_ = width; }
  void setTableviewHeight(float height) { tableviewHeight_ = height; }
  void setTableViewCellType(int type) { tableViewCellType_ = type; }

  const std::string& requestUrl() const { return requestUrl_; }
  const ArticlePages& pages() const { return pages_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return table_; }
  const std::shared_ptr<PullToRefreshTableController>& pullController() const { return pull_; }
  // The fixed address every row opens.
  static std::string detailAddress();

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(pages_.articles().size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;
  void viewControllerWillBeReleased() override;

 private:
  void addItemsOnTop();
  void addItemsOnBottom();
  void getInfoList(const ArticlePages::Ticket& ticket);
  void requestEnded(const ArticlePages::Ticket& ticket, const net::HttpRequest& done);
  void cancelRunning();

  std::string requestUrl_;
  std::vector<std::string> keyArray_;
  std::vector<std::string> valueArray_;
  std::weak_ptr<ui::NavigationController> superNav_;
  float tableviewWidth_ = 320;
  float tableviewHeight_ = 504;
  int tableViewCellType_ = 0;

  ArticlePages pages_;
  std::shared_ptr<net::HttpRequest> running_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<PullToRefreshTableController> pull_;
  PageActions actions_{*this};
};
