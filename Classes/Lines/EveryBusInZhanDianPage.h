#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DZTXDetailViewDelegate.h"
#include "DZZPSectionHeaderViewDelegate.h"
#include "FoldingSections.h"
#include "FramedPage.h"
#include "ListFailureNote.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "PageTimer.h"
#include "SXViewDelegate.h"
#include "StationRecord.h"
#include "StationRefreshWorker.h"
#include "StationRouteRecord.h"
#include "StationSections.h"
#include "ui/RadialMenuDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

class DZTXDetailView;

namespace ui {
class RadialMenu;
class TableView;
class TableViewCell;
}  // namespace ui

// The station page: every line that stops at one station, one folding
// section per line. The open section shows the line's next vehicles with
// the service's forecasts and its reminder, line and refresh buttons;
// while a section is open the page re-requests the station's lines every
// refresh interval and rebuilds the list with the section the rider has
// open when the reply comes. Opening a section asks for the station's lines
// again, blocking, for its row; a refresh reply fills the row itself, since
// it is the same request. Laying the table out only reads what the replies
// left. A failed reply never replaces what the page shows; while a failed
// first load leaves the page empty it says so where the lines would be,
// and is tried again every refresh interval and each time the page
// appears. A popup menu offers the station's notices, sharing, the
// favourite mark and feedback.
class EveryBusInZhanDianPage : public FramedPage,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate,
                               public ui::RadialMenuDelegate,
                               public DZZPSectionHeaderViewDelegate,
                               public DZTXDetailViewDelegate,
                               public SXViewDelegate {
 public:
  static constexpr const char* kRowReplyKey = "shebidanglangchenzi2";
  static constexpr double kListTimeout = 5;
  static constexpr double kRowTimeout = 5;
  static constexpr double kStationTimeout = 10;
  static constexpr double kHeaderHeight = 35;
  // The popup menu's items, in order.
  enum MenuItem { kNotices = 0, kShare = 1, kFavourite = 2, kFeedback = 3 };

  // The page as the page registry opens it from its link.
  static std::shared_ptr<ui::ViewController> make(const EveryBusInZhanDianPageLink& link);

  EveryBusInZhanDianPage() = default;

  void setStationID(const std::string& stationId) { stationID_ = stationId; }
  const std::string& stationID() const { return stationID_; }
  const std::string& stationName() const { return stationName_; }
  const std::string& stationMemo() const { return stationMemo_; }
  const std::vector<StationSection>& infoArray() const { return sections_.all(); }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::shared_ptr<ui::RadialMenu>& menu() const { return actions_.menu(); }
  const StationRefreshWorker& refreshWorker() const { return refresh_; }
  // Where the lines would be: the failure of a first load that left none.
  const ListFailureNote& failureNote() const { return failureNote_; }

  // The refresh of the open section (also the open row's 刷新 button):
  // the station's lines again, tagged with the section to open.
  void shuaXin(int section) override;
  // The share text: the station and the lines serving it.
  std::string shareText() const;

  // DZZPSectionHeaderViewDelegate
  void sectionHeaderViewSectionOpened(DZZPSectionHeaderView& header, int section) override;
  void sectionHeaderViewSectionClosed(DZZPSectionHeaderView& header, int section) override;
  // DZTXDetailViewDelegate
  void daoZhanTiXing(const std::string& routeId, const std::string& routeName, const std::string& station) override;
  void ChaKanXianLu(const std::string& routeId, const std::string& showTitle, const std::string& showId,
                    const std::string& title) override;
  // SXViewDelegate: this page has no reminder button to redraw.
  void arriveAlertChanged() override {}
  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

  // ui::TableViewDataSource
  int numberOfSections(ui::TableView&) override { return static_cast<int>(infoArray().size()); }
  int numberOfRows(ui::TableView&, int section) override { return sections_.rowsIn(section); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath indexPath) override;
  std::optional<double> heightForHeader(ui::TableView&, int) override { return kHeaderHeight; }
  std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;

 private:
  // Requests.
  void getStationInfo();
  void requestStationLines(std::optional<int> section);
  void stationRecordArrived(const Json& reply);
  void stationLinesArrived(const Json& reply, const std::string& text, std::optional<int> section);
  void stationLinesFailed();

  // Sections and the open row.
  void refreshSectionThread(int section);
  void requestOpenRow(int section);
  void rowLinesArrived(int section, const Json& reply, const std::string& text);
  void rowLinesFailed(int section);
  double openRowHeight(int section) const;
  std::string noVehicleText(const StationSection& section) const;
  static std::shared_ptr<DZTXDetailView> detailViewOf(ui::TableViewCell& cell);

  // Popup menu.
  void goSet();
  // The favourite mark toggled; whether the station is a favourite now.
  bool saveFavourite();
  // The station record the favourite keeps: this page's StationID, with the
  // name of the station record reply, or of the list reply while that has
  // not come.
  Json favouriteStation() const;

  std::string stationID_;
  std::string stationName_;
  std::string stationMemo_;
  std::optional<StationRecord> dictStation_;
  FoldingSections<StationSection> sections_{{.closing = ui::TableView::RowAnimation::None, .spinnerInHeader = {10, 25}}};
  // Counts the rider's openings and closings, so that a refresh reply
  // knows whether the choice it was sent for still stands.
  int choices_ = 0;
  // The latest list load failed (and the rider was told).
  bool listFailing_ = false;
  PageRequests requests_{*this, PageRequests::OnFailure::Toast};
  PageActions actions_{*this};
  StationRefreshWorker refresh_{*this};
  // The first load again, while it has failed and the page shows nothing.
  PageTimer retry_{*this};
  std::shared_ptr<ui::TableView> table_;
  ListFailureNote failureNote_;
};
