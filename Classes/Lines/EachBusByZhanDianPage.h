#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "StationRecord.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace ui {
class TableView;
}

// The station name results: every station whose name matches the text the
// rider typed, with its memo, asked of the service once (blocking) while the
// page loads. A tapped station opens its station page. An empty reply says
// "该站点不存在"; a failed one (no reply, an error status, a body that is
// not the list) says "网络连接不畅" instead.
class EachBusByZhanDianPage : public FramedPage, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  static constexpr double kTimeout = 5;
  static constexpr const char* kCellIdentifier = "CellIdentifier";
  static constexpr const char* kNoStationToast = "该站点不存在";

  static std::shared_ptr<ui::ViewController> make(const EachBusByZhanDianPageLink& link);

  EachBusByZhanDianPage() = default;

  void setKeyword(std::string keyword) { keyword_ = std::move(keyword); }
  const std::string& keyword() const { return keyword_; }
  const std::vector<StationRecord>& infoArray() const { return infoArray_; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }

  void goBackBtnPressed();

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(infoArray_.size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;

 private:
  void requestStations();
  void stationsArrived(const Json& reply);

  std::string keyword_;
  std::vector<StationRecord> infoArray_;
  PageRequests requests_{*this, PageRequests::OnFailure::Toast};
  PageActions actions_{*this};
  std::shared_ptr<ui::TableView> table_;
};
