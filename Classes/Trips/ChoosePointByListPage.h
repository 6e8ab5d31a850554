#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "FavouriteStationRecord.h"
#include "FramedPage.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace ui {
class TableView;
}

// "收藏选点": the rider's favourite stations (or the entries its opener
// gives), one row each; a tapped row's station is reported and the list
// closes. Without a receiver a tap does nothing. Rows cannot be deleted here.
class ChoosePointByListPage : public FramedPage, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  static constexpr const char* kTitle = "收藏选点";
  static constexpr const char* kCellIdentifier = "CellIdentifier";
  static constexpr double kRowHeight = 40;

  // Before the page loads; unset, the favourite stations are shown.
  void setInfoArray(std::vector<FavouriteStationRecord> entries) { infoArray_ = std::move(entries); }
  const std::optional<std::vector<FavouriteStationRecord>>& infoArray() const { return infoArray_; }
  struct Events {
    std::function<void(const FavouriteStationRecord& station)> stationChosen;
  };

  void setEvents(Events events) { events_ = std::move(events); }
  const std::shared_ptr<ui::TableView>& tableview() const { return tableview_; }

  void goBackBtnPressed();

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView& table, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return kRowHeight; }
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  std::optional<std::vector<FavouriteStationRecord>> infoArray_;
  Events events_;
  std::shared_ptr<ui::TableView> tableview_;
};
