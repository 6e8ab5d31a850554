#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArticlePages.h"
#include "FramedPage.h"
#include "PageLinks.h"
#include "PagedTable.h"

class PullToRefreshTableController;
namespace ui {
class NavigationController;
class TableView;
}  // namespace ui

// The article list: posts its creator's form fields and a page index to a
// list service, shows each article's Name in a plain row, pages with pull
// down and pull up, and opens the web page for a tapped row. The first page
// is kept in the store, so that a list that cannot be loaded still shows it.
class CustomTableView : public FramedPage {
 public:
  static constexpr const char* kCellIdentifier = "Cell";
  static constexpr const char* kNoArticlesToast = "暂无数据";
  static constexpr const char* kNoStoredArticlesToast = "暂无信息";
  static constexpr const char* kWaitingText = "请稍后...";
  static constexpr double kTimeout = 60;

  static std::shared_ptr<ui::ViewController> make(const CustomTableViewLink& link);

  CustomTableView() = default;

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
  const std::shared_ptr<ui::TableView>& tableView() const { return list_->table(); }
  const std::shared_ptr<PullToRefreshTableController>& pullController() const { return list_->pullController(); }
  // The fixed address every row opens.
  static std::string detailAddress();

  std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath indexPath) {
    return list_->heightForRow(table, indexPath);
  }

 protected:
  void viewDidLoad() override;

 private:
  // The height of a row of the style.
  static double rowHeightOf(int cellType);
  PagedTable::Rows listRows();
  PagedTable::Options listOptions() const;

  std::string requestUrl_;
  std::vector<std::string> keyArray_;
  std::vector<std::string> valueArray_;
  std::weak_ptr<ui::NavigationController> superNav_;
  float tableviewWidth_ = 320;
  float tableviewHeight_ = 504;
  int tableViewCellType_ = 0;

  ArticlePages pages_;
  std::shared_ptr<PagedTable> list_;
};
