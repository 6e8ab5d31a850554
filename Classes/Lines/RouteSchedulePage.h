#pragma once

#include <memory>
#include <optional>
#include <string>

#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "RouteScheduleRows.h"
#include "TimetableRecord.h"
#include "ui/RadialMenuDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace ui {
class Label;
class RadialMenu;
class TableView;
}  // namespace ui

// The timetable of one line, asked of the service once when the page
// loads: a line described with two directions shows the up and down
// departures side by side under their descriptions, a line with one
// direction its departures two to a row. A failure shows the toast and
// leaves the page as it was. The popup menu shares the timetable as a
// text or a screenshot and opens the feedback page.
class RouteSchedulePage : public FramedPage,
                          public ui::TableViewDataSource,
                          public ui::TableViewDelegate,
                          public ui::RadialMenuDelegate {
 public:
  static constexpr double kTimeout = 10;
  static constexpr int kHeaderTag = 20;
  static constexpr int kUpLabelTag = 21;
  static constexpr int kDownLabelTag = 22;
  static constexpr int kOnlyDirectionLabelTag = 23;
  static constexpr const char* kNoDataToast = "暂无数据";
  // The popup menu's items, in order.
  enum MenuItem { kShare = 0, kFeedback = 1 };

  // The page as the page registry opens it from its link.
  static std::shared_ptr<ui::ViewController> make(const RouteSchedulePageLink& link);

  RouteSchedulePage() = default;

  void setRouteID(const std::string& routeId) { routeID_ = routeId; }
  const std::string& routeID() const { return routeID_; }
  const TimetableRecord& timetable() const { return timetable_; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::shared_ptr<ui::RadialMenu>& menu() const { return actions_.menu(); }

  std::string shareText() const;

  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }
  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return rows_.count(); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override;

 protected:
  void viewDidLoad() override;

 private:
  void buildLayout();
  std::shared_ptr<ui::View> buildHeader();
  void goSet();
  void requestTimetable();
  void timetableArrived(const Json& reply);
  void showDirections();
  void fitHeader();

  std::string routeID_;
  TimetableRecord timetable_;
  RouteScheduleRows rows_{timetable_};
  PageRequests requests_{*this, PageRequests::OnFailure::Toast};
  PageActions actions_{*this};
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::View> header_;
  std::shared_ptr<ui::Label> upLabel_;
  std::shared_ptr<ui::Label> downLabel_;
  std::shared_ptr<ui::Label> onlyDirectionLabel_;
};
