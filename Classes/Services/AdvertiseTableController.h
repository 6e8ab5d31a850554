#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdRecord.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "PagedRows.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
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
class AdvertiseTableController : public ui::ViewController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
 public:
  static constexpr double kTimeoutSeconds = 20;
  static constexpr int kPageSize = 5;

  static std::shared_ptr<ui::ViewController> make(const AdvertiseTableControllerLink& link);

  AdvertiseTableController() = default;

  void setQueryType(const std::string& queryType) { queryType_ = queryType; }
  const std::string& queryType() const { return queryType_; }
  void setQueryFilter(const Json& queryFilter) { queryFilter_ = queryFilter; }
  const Json& queryFilter() const { return queryFilter_; }
  const std::vector<AdRecord>& aryData() const { return ads_.rows(); }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::shared_ptr<PullToRefreshTableController>& pullList() const { return pullList_; }

  // The pull-down hook: page 1 again. The pull-up hook: the next page.
  void addItemsOnTop();
  void addItemsOnBottom();

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(ads_.rows().size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void loadView() override;
  void viewDidLoad() override;

 private:
  using Ticket = PagedRows<AdRecord>::Ticket;

  // Asks for the ticket's page; false when the query type names no list.
  bool getInfoList(const Ticket& ticket);
  std::optional<std::string> urlOf(int page) const;
  void listArrived(const Ticket& ticket, const Json& reply);
  void listFailed(const Ticket& ticket);
  void beginRefreshing();

  std::string queryType_;
  Json queryFilter_ = Json::object();
  PagedRows<AdRecord> ads_{kPageSize};
  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<PullToRefreshTableController> pullList_;
};
