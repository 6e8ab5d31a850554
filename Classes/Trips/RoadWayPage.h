#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BusShouCangCell.h"
#include "FramedPage.h"
#include "ListTabStrip.h"
#include "NewsTickerHost.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "RoadWayHistoryRecord.h"
#include "RoadWayPlanRecord.h"
#include "TripEnds.h"
#include "TripPointInputs.h"
#include "mapkit/LocationServiceDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace ui {
class Button;
class TableView;
class TextField;
}  // namespace ui
namespace mapkit {
class Annotation;
class LocationService;
struct PoiInfo;
}  // namespace mapkit
struct StationRecord;

// "导乘", the trip planning page: a start and an end field over the trip's
// two ends, the swap and query buttons, and under them three tabs: favourite
// plans, the trip history and the city's ads. The page lays out its views
// and wires its pieces: TripEnds holds the two ends (set by one way per kind
// of input, swapped, starred as favourite stations), TripPointInputs names
// points from the point sheet, the QR station lookup, voice and place
// suggestions, and TripQuery decides what the query leads to: a refusal,
// the point search for a text that names no point yet (whose answer comes
// back here), or the plan list with the history entry between two named
// points.
class RoadWayPage : public FramedPage,
                    public NewsTickerHost,
                    public mapkit::LocationServiceDelegate,
                    public ui::TableViewDataSource,
                    public ui::TableViewDelegate,
                    public BusShouCangCellDelegate {
 public:
  using End = TripEnds::End;
  enum Tag {
    kIndicatorTag = 1,
    kFavouritesTab = 2,
    kHistoryTab = 3,
    kAdvertiseTab = 4,
    kStartField = 11,
    kEndField = 12,
    kSwapButton = 15,
    kQueryButton = 16,
    kAutoListTag = TripPointInputs::kAutoListTag,
    kStartVoice = 120,
    kEndVoice = 121,
    kStartStar = 777,
    kEndStar = 888,
    kStartSheetButton = 1000,
    kEndSheetButton = 1001,
  };
  static constexpr int kFavouriteDeleteBase = ListTabStrip::kFavouriteDeleteBase;
  static constexpr int kHistoryDeleteBase = ListTabStrip::kHistoryDeleteBase;
  static constexpr const char* kTitle = "导乘";
  static constexpr const char* kPlaceholder = "左侧图标选点";

  static std::shared_ptr<ui::ViewController> make(const RoadWayPageLink& link);

  RoadWayPage();
  ~RoadWayPage() override;

  // --- The ends ---
  // The point search's station or map place for the end.
  void setPoiToField(End end, const StationRecord& station);
  void setPoinOnMap(End end, const mapkit::PoiInfo& place);
  // An annotation handed back from a map, for the end the sheet was opened for.
  void setPoiToField(const mapkit::Annotation& annotation);
  void checkIsFavouriteStation(bool isStart);

  // --- Buttons ---
  void Button_Pressed(ui::Button& sender);
  void swapEnds();
  void query();
  void toggleFavouriteStation(bool isStart);

  // --- The lower lists ---
  void tabBtn_Pressed(ui::Button& sender);
  void showFavouriteList();
  void showHistoryList();
  void showAdvertiseList();
  void loadFavouriteData();
  void loadHistoryData();
  void deleteRow(ui::TableView& table, int row);

  // --- State ---
  const TripEnds& ends() const { return ends_; }
  const TripPointRecord& sartPointDict() const { return ends_.start(); }
  const TripPointRecord& stopPointDict() const { return ends_.stop(); }
  // Null until the view has loaded.
  const std::shared_ptr<TripPointInputs>& pointInputs() const { return inputs_; }
  bool isStart() const { return inputs_->isStart(); }
  void setIsStart(bool isStart) { inputs_->setIsStart(isStart); }
  // The tag of the field being edited, else 0.
  int textFieldTag() const;
  std::shared_ptr<BusCompletionListView> autoList() const { return inputs_->autoList(); }
  const std::vector<RoadWayPlanRecord>& aryFavorite() const { return aryFavorite_; }
  const std::vector<RoadWayHistoryRecord>& aryHistory() const { return aryHistory_; }
  std::shared_ptr<ui::TextField> field(bool isStart) const { return isStart ? startField_ : endField_; }
  const std::shared_ptr<ui::View>& tabStrip() const { return tabs_.strip(); }
  const std::shared_ptr<ui::TableView>& tableViewFavourite() const { return tabs_.favourites(); }
  const std::shared_ptr<ui::TableView>& tableViewHistory() const { return tabs_.history(); }
  const std::shared_ptr<ui::ViewController>& advertiseTableController() const { return tabs_.advertiser(); }

  std::vector<std::shared_ptr<ui::ViewController>> allChildren() const override;

  // mapkit::LocationServiceDelegate
  void didUpdateUserLocation(mapkit::LocationService&, const mapkit::UserLocation& location) override;
  // ui::TableViewDataSource
  int numberOfRows(ui::TableView& table, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return BusShouCangCell::kRowHeight; }
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // BusShouCangCellDelegate: the row's delete button
  void btnDelete_OnClicked(ui::Button& sender) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;

 private:
  // A callback that runs the action on the page while the page exists.
  template <class Action>
  auto whilePageExists(Action action) {
    return [page = weakSelf(this), action](auto&&... arguments) {
      if (auto self = page.lock()) action(*self, arguments...);
    };
  }

  // Building.
  void createPointInputs();
  void addEndRow(End end, double y);
  void addUpperButtons();
  void startLocating();

  // The end's field shows the text, with the keyboard down, and its star is refreshed.
  void show(End end, const std::string& text);
  void refreshStars();
  void endEditing();
  // The point search answers through setPoiToField or setPoinOnMap and closes.
  void openPointSearch(int number, const std::string& text);
  void fillFromHistory(const RoadWayHistoryRecord& entry);
  // The detail pager on the saved plan, with the names of its two ends.
  void openSavedPlan(const RoadWayPlanRecord& plan);

  TripEnds ends_;
  std::optional<Coordinate2D> position_;
  std::vector<RoadWayPlanRecord> aryFavorite_;
  std::vector<RoadWayHistoryRecord> aryHistory_;

  PageActions actions_{*this};
  std::shared_ptr<TripPointInputs> inputs_;
  std::shared_ptr<mapkit::LocationService> locationService_;

  std::shared_ptr<ui::TextField> startField_;
  std::shared_ptr<ui::TextField> endField_;
  std::shared_ptr<ui::Button> startStar_;
  std::shared_ptr<ui::Button> endStar_;
  ListTabStrip tabs_{{.strip = {10, 150, 300, 30},
                      .tabWidth = 100,
                      .indicatorTag = kIndicatorTag,
                      .indicatorColour = ui::Color::blueColor(),
                      .listsTop = 204},
                     {{kFavouritesTab, "收藏信息", ListTabStrip::List::Favourites},
                      {kHistoryTab, "历史信息", ListTabStrip::List::History},
                      {kAdvertiseTab, "本地生活", ListTabStrip::List::Advertise}}};
};
