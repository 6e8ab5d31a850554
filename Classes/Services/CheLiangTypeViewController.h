#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "BusTypeRecord.h"
#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace ui {
class TableView;
}

// "车辆类型": the vehicles that can be chartered, one row per type as the
// service lists them; a row opens the request form with that type chosen.
// A failure or an empty list leaves the table empty without a word.
class CheLiangTypeViewController : public FramedPage, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  static constexpr const char* kTitle = "车辆类型";
  static constexpr double kTimeout = 20;

  static std::shared_ptr<ui::ViewController> make(const CheLiangTypeViewControllerLink& link);

  const std::vector<BusTypeRecord>& dataArr() const { return dataArr_; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(dataArr_.size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;

 private:
  void request();

  std::vector<BusTypeRecord> dataArr_;
  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  PageActions actions_{*this};
  std::shared_ptr<ui::TableView> table_;
};
