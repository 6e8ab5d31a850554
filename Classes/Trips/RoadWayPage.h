#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BusShouCangCell.h"
#include "ChoosePointByListPageDelegate.h"
#include "FramedPage.h"
#include "ListTabStrip.h"
#include "NewsTickerHost.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "RoadWayHistoryRecord.h"
#include "RoadWayPlanRecord.h"
#include "SearchResultDelegate.h"
#include "TripPointRecord.h"
#include "mapkit/LocationServiceDelegate.h"
#include "scanner/ScannerDelegate.h"
#include "ui/ActionSheetDelegate.h"
#include "ui/NotificationCenter.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/TextFieldDelegate.h"
#include "voice/RecognizerDelegate.h"

namespace ui {
class Button;
class ImageView;
class TableView;
class TextField;
}  // namespace ui
namespace mapkit {
class Annotation;
class LocationService;
struct SuggestionResult;
}  // namespace mapkit
namespace voice {
class RecognizerDialog;
}
namespace scanner {
class ScannerScreen;
}
class BusCompletionListView;
class TripSuggestions;

// "导乘", the trip planning page: a start and an end field, each backed by a
// TripPointRecord and named by typing (with place suggestions), by voice,
// from the point sheet (the map point picker, the own position or a
// favourite station), by QR station code, or by the point search page for
// a text that names no point yet. The query checks both ends and opens the
// plan list, writing the trip history between two named points. Under the
// fields lie three tabs: favourite plans, the trip history and the city's ads.
class RoadWayPage : public FramedPage,
                    public NewsTickerHost,
                    public SearchResultDelegate,
                    public ChoosePointByListPageDelegate,
                    public mapkit::LocationServiceDelegate,
                    public ui::TextFieldDelegate,
                    public ui::ActionSheetDelegate,
                    public ui::TableViewDataSource,
                    public ui::TableViewDelegate,
                    public BusShouCangCellDelegate,
                    public voice::RecognizerDelegate,
                    public scanner::ScannerDelegate {
 public:
  enum Tag {
    kIndicatorTag = 1,
    kFavouritesTab = 2,
    kHistoryTab = 3,
    kAdvertiseTab = 4,
    kStartField = 11,
    kEndField = 12,
    kSwapButton = 15,
    kQueryButton = 16,
    kAutoListTag = 118,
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
  static constexpr const char* kSelectAddr = "selectAddr";
  static constexpr const char* kPlaceholder = "左侧图标选点";
  static constexpr const char* kTypedPosition = "当前位置";
  static constexpr const char* kNoStationInfo = "暂无信息";
  // The point sheet's buttons, by index.
  static constexpr int kSheetMapPoint = 0;
  static constexpr int kSheetMyPosition = 1;
  static constexpr int kSheetFavouriteStation = 2;
  static constexpr int kSheetScanStation = 3;
  static constexpr double kQrLookupTimeout = 5;
  // The position of a favourite station kept without one.
  static constexpr double kStationLookupTimeout = 5;

  static std::shared_ptr<ui::ViewController> make(const RoadWayPageLink& link);

  RoadWayPage();
  ~RoadWayPage() override;

  // --- The endpoint model ---
  void setStartStopPoint(bool isStart, const Json& stationId, const Json& stationName, const Json& stationMemo,
                         const Json& longitude, const Json& latitude, bool keepInput = false);
  // SearchResultDelegate
  void setPoiToField(const Json& station, int number) override;
  void setPoinOnMap(const mapkit::PoiInfo& place, int number) override;
  // ChoosePointByListPageDelegate
  void setShouCangPoiToField(const Json& station) override;
  // The map point picker's "selectAddr" (a MapPointRecord).
  void chooseAddr(const Json& mapPoint);
  void setPoiToFields(const Json& mapPoint);
  // An annotation handed back from a map.
  void setPoiToField(const mapkit::Annotation& annotation);
  void checkIsFavouriteStation(bool isStart);

  // --- Buttons and typing ---
  void Button_Pressed(ui::Button& sender);
  void swapEnds();
  void query();
  void toggleFavouriteStation(bool isStart);
  void textFieldChange(ui::TextField& field);

  // --- Point inputs ---
  void ActionSheetbuttonPressed(ui::Button& sender);
  void shaiXuanZhanDian(const std::string& text);
  void gongjiaobtn(int index);
  void removeAutoList();
  void dismissSuggestions();
  void goVoice(ui::Button& sender);
  void lookUpStationCode(const std::string& scannedText);
  void erweimaPressed();

  // --- The lower lists ---
  void tabBtn_Pressed(ui::Button& sender);
  void showFavouriteList();
  void showHistoryList();
  void showAdvertiseList();
  void loadFavouriteData();
  void loadHistoryData();
  void deleteRow(ui::TableView& table, int row);

  // --- State ---
  bool isStart() const { return isStart_; }
  void setIsStart(bool isStart) { isStart_ = isStart; }
  int textFieldTag() const { return textFieldTag_; }
  const TripPointRecord& sartPointDict() const { return start_; }
  const TripPointRecord& stopPointDict() const { return stop_; }
  const std::vector<std::string>& autoNameArray() const { return autoNameArray_; }
  const std::vector<Coordinate2D>& autoPoiArray() const { return autoPoiArray_; }
  const std::vector<RoadWayPlanRecord>& aryFavorite() const { return aryFavorite_; }
  const std::vector<RoadWayHistoryRecord>& aryHistory() const { return aryHistory_; }
  std::shared_ptr<ui::TextField> field(bool isStart) const { return isStart ? startField_ : endField_; }
  const std::shared_ptr<ui::View>& tabStrip() const { return tabs_.strip(); }
  const std::shared_ptr<ui::TableView>& tableViewFavourite() const { return tabs_.favourites(); }
  const std::shared_ptr<ui::TableView>& tableViewHistory() const { return tabs_.history(); }
  const std::shared_ptr<ui::ViewController>& advertiseTableController() const { return tabs_.advertiser(); }
  const std::shared_ptr<voice::RecognizerDialog>& recognizerViewController() const { return recognizer_; }
  const std::shared_ptr<scanner::ScannerScreen>& scanner() const { return scanner_; }
  // The suggestion list while it is on the page, else null.
  std::shared_ptr<BusCompletionListView> autoList() const;

  std::vector<std::shared_ptr<ui::ViewController>> allChildren() const override;

  // mapkit::LocationServiceDelegate
  void didUpdateUserLocation(mapkit::LocationService&, const mapkit::UserLocation& location) override;
  // ui::TextFieldDelegate
  bool textFieldShouldBeginEditing(ui::TextField& field) override;
  bool textFieldShouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                       const std::string& characters) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  // ui::ActionSheetDelegate
  void didDismissWithButtonIndex(ui::ActionSheet& sheet, int index) override;
  // ui::TableViewDataSource
  int numberOfRows(ui::TableView& table, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return BusShouCangCell::kRowHeight; }
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // BusShouCangCellDelegate: the row's delete button
  void btnDelete_OnClicked(ui::Button& sender) override;
  // voice::RecognizerDelegate
  void onEndWithViews(voice::RecognizerDialog& dialog, const voice::RecognitionResults& results) override;
  // scanner::ScannerDelegate
  void didScanResult(scanner::ScannerScreen& screen, const std::string& text) override;
  void didCancel(scanner::ScannerScreen& screen) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;

 private:
  // Building.
  void addEndRow(bool isStart, double y);
  void addUpperButtons();
  // The start or end field by its tag (kStartField, kEndField), else null.
  std::shared_ptr<ui::TextField> fieldTagged(int tag) const;
  void startLocating();

  // Inputs.
  TripPointRecord& recordOf(bool isStart) { return isStart ? start_ : stop_; }
  void endEditing();
  void suggestionsArrived(int fieldTag, const mapkit::SuggestionResult& result);
  void initAutoList(int fieldTag);
  void openPointSearch(int number, const std::string& text);
  void stationLookedUp(const Json& reply);
  void fillFromHistory(const RoadWayHistoryRecord& entry);

  // Lists.

  TripPointRecord start_;
  TripPointRecord stop_;
  bool isStart_ = false;
  int textFieldTag_ = 0;
  std::optional<Coordinate2D> position_;
  std::vector<std::string> autoNameArray_;
  std::vector<Coordinate2D> autoPoiArray_;
  std::vector<RoadWayPlanRecord> aryFavorite_;
  std::vector<RoadWayHistoryRecord> aryHistory_;

  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  PageActions actions_{*this};
  std::optional<ui::NotificationCenter::ObserverId> selectAddrObserver_;
  std::optional<ui::NotificationCenter::ObserverId> textObserver_;
  std::shared_ptr<mapkit::LocationService> locationService_;
  std::shared_ptr<TripSuggestions> suggestions_;

  std::shared_ptr<ui::TextField> startField_;
  std::shared_ptr<ui::TextField> endField_;
  std::shared_ptr<ui::Button> startStar_;
  std::shared_ptr<ui::Button> endStar_;
  std::shared_ptr<BusCompletionListView> autoList_;
  ListTabStrip tabs_{{.strip = {10, 150, 300, 30},
                      .tabWidth = 100,
                      .indicatorTag = kIndicatorTag,
                      .indicatorColour = ui::Color::blueColor(),
                      .listsTop = 204},
                     {{kFavouritesTab, "收藏信息", ListTabStrip::List::Favourites},
                      {kHistoryTab, "历史信息", ListTabStrip::List::History},
                      {kAdvertiseTab, "本地生活", ListTabStrip::List::Advertise}}};
  std::shared_ptr<voice::RecognizerDialog> recognizer_;
  std::shared_ptr<scanner::ScannerScreen> scanner_;
};
