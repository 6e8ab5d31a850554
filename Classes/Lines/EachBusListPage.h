#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FoldingSections.h"
#include "FramedPage.h"
#include "LineSections.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "PageTimer.h"
#include "QQSectionHeaderViewDelegate.h"
#include "RealtimeStationRecord.h"
#include "RouteDetailRecord.h"
#include "StationRouteRecord.h"
#include "SubCateViewControllerDelegate.h"
#include "ui/RadialMenuDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace ui {
class Button;
class ImageView;
class Label;
class RadialMenu;
class TableView;
}  // namespace ui
class SubCateViewController;
class VehiclePhotoOverlay;

// The line page: one line's two direction tabs, the shown direction's first
// and last departures and fare, and its stations as a folding list whose
// headers count the vehicles at and leaving each station from the latest
// real-time reply, asked again every refresh interval while the page is
// shown. The open station's row is its station panel, filled from the
// station's own request for the line at that station, sent in the
// background whenever the row is to show the station afresh; laying the
// table out only reads that request's reply. A station opens when its own
// reply has come, its header carrying the section spinner until then. The
// line, and each direction the rider turns to, is shown when its counts
// have come, under one overlay. A failed refresh keeps what the page shows;
// a reply for a direction or station no longer shown is dropped. A popup
// menu offers the line map, the line's notices, the timetable, sharing, the
// favourite mark and feedback.
class EachBusListPage : public FramedPage,
                        public ui::TableViewDataSource,
                        public ui::TableViewDelegate,
                        public ui::RadialMenuDelegate,
                        public QQSectionHeaderViewDelegate,
                        public SubCateViewControllerDelegate {
 public:
  static constexpr const char* kCacheKeyPrefix = "eachList_";
  static constexpr const char* kRowReplyKey = "shebidanglangchenzi";
  static constexpr const char* kNoSuchLine = "该公交路线不存在";
  static constexpr const char* kNoCache = "暂无缓存数据";
  static constexpr const char* kNoDownDirection = "环行路线暂无下行";
  static constexpr const char* kServiceEnded = "（当日运营已结束）";
  static constexpr const char* kUp = "上行";
  static constexpr const char* kDown = "下行";
  static constexpr double kLineTimeout = 10;
  static constexpr double kRealtimeLoadTimeout = 60;
  static constexpr double kTickTimeout = 5;
  static constexpr double kRowTimeout = 5;
  static constexpr double kPhotoTimeout = 60;
  static constexpr double kHeaderHeight = 35;
  enum Tag { kUnderlineTag = 1, kUpTab = 2, kDownTab = 3, kShiftLabel = 21, kPriceLabel = 23 };
  enum MenuItem { kMap = 0, kNotices, kTimetable, kShare, kFavourite, kFeedback };

  static std::shared_ptr<ui::ViewController> make(const EachBusListPageLink& link);

  EachBusListPage() = default;
  ~EachBusListPage() override;

  void setRouteID(const std::string& routeId) { routeID_ = routeId; }
  void setShowid(const std::string& showId) { showid_ = showId; }
  void setSegmentID(const std::string& segmentId) { SegmentID_ = segmentId; }
  void setSegmentName(const std::string& segmentName) { segmentName_ = segmentName; }

  // SubCateViewControllerDelegate: what the station panel reads.
  const std::string& routeID() const override { return routeID_; }
  const std::string& routeName() const override { return routeName_; }
  const std::string& segmentID() const override { return SegmentID_; }
  const std::string& segmentName() const override { return segmentName_; }
  void subCateBtnAction(int tag, const LineStationRecord& station) override;
  void lookImageActionWithDic(const RealtimeBusRecord& vehicle, const std::string& segmentId) override;

  const std::string& showid() const { return showid_; }
  const std::string& UP_down() const { return UP_down_; }
  bool huanxing() const { return huanxing_; }
  const std::vector<LineSection>& infoArray() const { return sections_.all(); }
  const std::vector<RealtimeStationRecord>& realTimeArray() const { return realTimeArray_; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::shared_ptr<ui::RadialMenu>& menu() const { return actions_.menu(); }
  const std::shared_ptr<SubCateViewController>& panel() const { return panel_; }
  const std::shared_ptr<VehiclePhotoOverlay>& photoOverlay() const { return photoOverlay_; }
  const PageTimer& refreshTimer() const { return timer_; }
  const std::shared_ptr<ui::Button>& upTab() const { return upTab_; }
  const std::shared_ptr<ui::Button>& downTab() const { return downTab_; }
  const std::shared_ptr<ui::Label>& shiftLabel() const { return shiftLabel_; }
  const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
  std::optional<int> openSection() const { return sections_.openSection(); }

  // The direction tabs (tag 2 up, 3 down).
  void directionTapped(ui::Button& tab);
  std::string shareText() const;

  // QQSectionHeaderViewDelegate
  void sectionHeaderViewSectionOpened(QQSectionHeaderView& header, int section) override;
  void sectionHeaderViewSectionClosed(QQSectionHeaderView& header, int section) override;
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

 protected:
  void viewDidLoad() override;

 private:
  // Building.
  void addTabs(ui::View& content);
  std::shared_ptr<ui::Button> addTab(ui::View& strip, int tag, double x);
  void addTable(ui::View& content);
  void goSet();

  // The line.
  void requestLine();
  void lineArrived(const Json& reply, const std::string& text);
  void lineFailed();
  // Takes the line's name and directions; false when the reply names no line.
  bool acceptLine(const Json& reply);
  void showDirections();
  LineSections::Choice chooseDirection();
  void buildList(const LineSections::Choice& choice);
  const SegmentRecord& shownDirection() const { return line_->SegmentList[direction_]; }

  // Real time.
  enum class OwnOverlay { No, Yes };
  void shishishuaxin(OwnOverlay overlay);
  void startRefresh();
  void mainWeiboThread();
  // Whether the counts were applied; a tick's reload then waits for the
  // open station's reply.
  bool applyRealtime(const Json& reply, const std::string& segmentId);
  void setLineTitle(bool serviceEnded);

  // The open row.
  void openWhenAnswered(int section, bool scrollToTop);
  void requestRow(const std::string& stationId);
  // Whether the station waits to open, or is open.
  bool rowAwaits(const std::string& stationId) const;
  void showRowReply(const std::string& stationId, const std::function<void(LineSection&)>& give);
  void rowArrived(const std::string& stationId, const Json& reply, const std::string& text);
  void rowFailed(const std::string& stationId);
  static const std::vector<RealtimeBusRecord>& rowVehicles(const LineSection& section);
  std::string noVehicleText(const LineSection& section) const;
  bool holdsPanelOf(const ui::TableViewCell& cell, const LineStationRecord& station) const;

  // Popup menu.
  bool toggleFavourite();
  EachBusMapPageLink mapLink() const;
  std::optional<SegmentRecord> directionRecord(std::size_t index) const;

  std::string routeID_;
  std::string routeName_;
  std::string showid_;
  std::string SegmentID_;
  std::string segmentName_;
  std::string UP_down_;
  bool huanxing_ = false;
  std::optional<RouteDetailRecord> line_;
  std::size_t direction_ = 0;
  FoldingSections<LineSection> sections_{
      {.closing = ui::TableView::RowAnimation::Fade, .spinnerInHeader = {23.5, 15.5}}};
  std::vector<RealtimeStationRecord> realTimeArray_;
  // The line's IsEnd of the latest real-time reply of the shown direction.
  bool lineEnded_ = false;
  std::shared_ptr<SubCateViewController> panel_;
  std::shared_ptr<VehiclePhotoOverlay> photoOverlay_;
  PageRequests requests_{*this, PageRequests::OnFailure::Toast};
  PageActions actions_{*this};
  PageTimer timer_{*this};
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::View> content_;
  std::shared_ptr<ui::ImageView> underline_;
  std::shared_ptr<ui::Button> upTab_;
  std::shared_ptr<ui::Button> downTab_;
  std::shared_ptr<ui::Label> shiftLabel_;
  std::shared_ptr<ui::Label> priceLabel_;
};
