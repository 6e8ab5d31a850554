#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdPages.h"
#include "AdRecord.h"
#include "PageLinks.h"
#include "PagedTable.h"
#include "ui/ViewController.h"

class PullToRefreshTableController;
namespace ui {
class TableView;
}

// The merchant ads a page embeds: the city's ("City") or one station's
// ("Station", the filter naming its StationID), five a page. Its view is
// the list itself, which the embedding page sizes and places; asking for it
// builds the list and loads the first page at once. Pull down to reload,
// pull up for more while the last page came back full. A failed request,
// or a reply that is not a list of ads, changes no row and shows nothing.
class AdvertiseTableController : public ui::ViewController {
 public:
  static constexpr double kTimeoutSeconds = 20;
  static constexpr int kPageSize = AdPages::kPageSize;

  static std::shared_ptr<ui::ViewController> make(const AdvertiseTableControllerLink& link);

  AdvertiseTableController();

  void setQueryType(const std::string& queryType) { queryType_ = queryType; }
  const std::string& queryType() const { return queryType_; }
  void setQueryFilter(const StationRecord& queryFilter) { queryFilter_ = queryFilter; }
  const StationRecord& queryFilter() const { return queryFilter_; }
  const std::vector<AdRecord>& aryData() const { return ads_.rows(); }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::shared_ptr<PullToRefreshTableController>& pullList() const { return list_->pullController(); }

  // The pull-down hook: page 1 again. The pull-up hook: the next page.
  void addItemsOnTop() { list_->reload(); }
  void addItemsOnBottom() { list_->loadMore(); }

  std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath indexPath) {
    return list_->heightForRow(table, indexPath);
  }

 protected:
  void loadView() override;
  void viewDidLoad() override;

 private:
  PagedTable::Rows listRows();
  // The address of a page; nothing when the query type names no list.
  std::optional<std::string> urlOf(int page) const;

  std::string queryType_;
  StationRecord queryFilter_;
  AdPages ads_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<PagedTable> list_;
};
