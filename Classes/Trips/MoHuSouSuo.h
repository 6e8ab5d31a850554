#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "PageRequests.h"
#include "SearchResultTab.h"
#include "StationRecord.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace ui {
class TableView;
}

// The station tab of the point search page "站点": the bus service's
// stations whose name matches the text, asked once (blocking, under the
// overlay) on the turn after the tab loads. Only entries that read as stations
// become rows; an answer without stations changes nothing and says nothing; a
// failure says "网络连接不畅". A tapped station goes to the point search page
// as a copy of its record, with the end it is for.
class MoHuSouSuo : public SearchResultTab, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  static constexpr const char* kTitle = "站点";
  static constexpr const char* kCellIdentifier = "CellIdentifier";
  static constexpr double kTimeout = 5;
  // The list leaves this much of the tab's height free.
  static constexpr double kListShortfall = 44;

  struct Events {
    std::function<void(End end, const StationRecord& station)> stationChosen;
  };

  void setEvents(Events events) { events_ = std::move(events); }

  // The reply's stations, each with its entry as the service sent it.
  const std::vector<StationRecord>& SearchArray() const { return SearchArray_; }
  const std::shared_ptr<ui::TableView>& SearchTableview() const { return table_; }

  void seachTableviewing();

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(SearchArray_.size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;

 private:
  void stationsArrived(const Json& reply);

  Events events_;
  std::vector<StationRecord> SearchArray_;
  PageRequests requests_{*this, PageRequests::OnFailure::Toast};
  std::shared_ptr<ui::TableView> table_;
};
