#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DZTXDetailViewDelegate.h"
#include "DZZPSectionHeaderViewDelegate.h"
#include "FramedPage.h"
#include "PageLinks.h"
#include "QQList.h"
#include "SXViewDelegate.h"
#include "StationRecord.h"
#include "StationRefreshWorker.h"
#include "StationRouteRecord.h"
#include "ui/RadialMenuDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace net {
class HttpRequest;
}
namespace ui {
class RadialMenu;
class TableView;
}  // namespace ui

// The station page: every line that stops at one station, one folding
// section per line. The open section shows the line's next vehicles with
// the service's forecasts (fetched again, blocking, whenever the open row
// is laid out) and its reminder, line and refresh buttons; while a section
// is open the page re-requests the station's lines every refresh interval
// and rebuilds the list with that section open. A popup menu offers the
// station's notices, sharing, the favourite mark and feedback.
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
  ~EveryBusInZhanDianPage() override;

  void setStationID(const std::string& stationId) { stationID_ = stationId; }
  const std::string& stationID() const { return stationID_; }
  const std::string& stationName() const { return stationName_; }
  const std::string& stationMemo() const { return stationMemo_; }
  const std::vector<QQList>& infoArray() const { return infoArray_; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::shared_ptr<ui::RadialMenu>& menu() const { return menu_; }
  const StationRefreshWorker& refreshWorker() const { return refresh_; }

  // The refresh of the open section (also the open row's 刷新 button):
  // the station's lines again, tagged with the section to open.
  void shuaXin(const std::string& section) override;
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
  void radialMenuDidSelectIndex(ui::RadialMenu& menu, int index) override;

  // ui::TableViewDataSource
  int numberOfSections(ui::TableView&) override { return static_cast<int>(infoArray_.size()); }
  int numberOfRows(ui::TableView&, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath indexPath) override;
  std::optional<double> heightForHeader(ui::TableView&, int) override { return kHeaderHeight; }
  std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewControllerWillBeReleased() override;

 private:
  // Requests.
  void getStationInfo();
  void requestStationLines(const std::string& tag);
  std::shared_ptr<net::HttpRequest> startAsynchronous(const std::string& url, double timeout, const std::string& tag);
  void requestFinished(net::HttpRequest& request);
  void requestFailed(net::HttpRequest& request);
  void stationRecordArrived(const Value& reply);
  void stationLinesArrived(const Value& reply, const std::string& tag);
  void forget(const net::HttpRequest& request);
  void cancelRequests();

  // Sections and the open row.
  void addhud(const DZZPSectionHeaderView& header);
  void closeOpenSections();
  void refreshSectionThread();
  double layoutOpenRow(int section);
  bool isSection(int section) const { return section >= 0 && section < static_cast<int>(infoArray_.size()); }

  // Popup menu.
  void goSet();
  void goZiXun();
  void goShare();
  void saveFavourite(ui::RadialMenu& menu, int index);
  void goAdvice();
  void push(const PageLink& link);
  void toast(const std::string& text);
  // The station record the favourite keeps: this page's StationID, with the
  // name of the station record reply, or of the list reply while that has
  // not come.
  Json favouriteStation() const;

  std::string stationID_;
  std::string stationName_;
  std::string stationMemo_;
  std::optional<StationRecord> dictStation_;
  std::vector<QQList> infoArray_;
  // The page's latest list or row request, and every one still running.
  std::shared_ptr<net::HttpRequest> formRequest_;
  std::vector<std::shared_ptr<net::HttpRequest>> running_;
  // The entry the open row shows, from the latest row request.
  std::optional<StationRouteRecord> openRowEntry_;
  StationRefreshWorker refresh_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::RadialMenu> menu_;
};
