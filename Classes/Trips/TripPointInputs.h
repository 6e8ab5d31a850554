#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Coordinate2D.h"
#include "PageActions.h"
#include "PageRequests.h"
#include "TripEnds.h"
#include "scanner/ScannerDelegate.h"
#include "ui/ActionSheetDelegate.h"
#include "ui/NotificationCenter.h"
#include "ui/TextFieldDelegate.h"
#include "voice/RecognizerDelegate.h"

namespace ui {
class TextField;
class ViewController;
}  // namespace ui
namespace mapkit {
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
struct FavouriteStationRecord;
struct MapPointRecord;
struct StationRecord;

// The ways the trip page's two fields name a point: the point sheet of each
// end (the map point picker, the own position, a favourite station, a
// scanned station code), place suggestions as the rider types, and voice.
// It is the fields' delegate and keeps their editing rules. What it learns
// it reports as "this end is now that point" through typed events; the
// page sets the end and its field. The requests are the page's own.
class TripPointInputs : public ui::ActionSheetDelegate,
                        public ui::TextFieldDelegate,
                        public voice::RecognizerDelegate,
                        public scanner::ScannerDelegate,
                        public std::enable_shared_from_this<TripPointInputs> {
 public:
  using End = TripEnds::End;

  static constexpr int kAutoListTag = 118;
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

  struct Events {
    // A station of the service: a scanned code's, or a favourite station.
    std::function<void(End end, const StationRecord& station)> station;
    // A place suggestion the rider chose.
    std::function<void(End end, const TripEnds::Place& place)> placeChosen;
    // The first place of a suggestion reply: the end goes there until the
    // rider chooses a row, and the field keeps the rider's text.
    std::function<void(End end, const TripEnds::Place& place)> placeSuggested;
    // The sheet's "我的位置".
    std::function<void(End end)> ownPosition;
    // The map point picker's point, for the end the sheet was opened for.
    std::function<void(End end, const MapPointRecord& point)> mapPoint;
    // The rider changed the field's text.
    std::function<void(End end)> typed;
  };

  // Hears the map point picker's notification for the page's life.
  static std::shared_ptr<TripPointInputs> make(ui::ViewController& page, Events events);
  ~TripPointInputs() override;
  TripPointInputs(const TripPointInputs&) = delete;
  TripPointInputs& operator=(const TripPointInputs&) = delete;

  // The start and the end field, whose delegate this becomes.
  void useFields(std::shared_ptr<ui::TextField> start, std::shared_ptr<ui::TextField> end);

  // The page's appearances: typing and suggestions are heard only while it is shown.
  void pageWillAppear();
  void pageWillDisappear();
  void pageDidDisappear();

  // The point sheet of an end.
  void ActionSheetbuttonPressed(End end);
  void goVoice(End end);
  void erweimaPressed();
  void lookUpStationCode(const std::string& scannedText);
  // A place-suggestion search for the text, for the field being edited.
  void shaiXuanZhanDian(const std::string& text);
  void removeAutoList();
  // The list goes, and so does the reply still on its way, which would put
  // it back over the query button.
  void dismissSuggestions();

  // The end the sheet was last opened for: a hand-back without an end of
  // its own fills it.
  bool isStart() const { return isStart_; }
  void setIsStart(bool isStart) { isStart_ = isStart; }
  End sheetEnd() const { return TripEnds::endOf(isStart_); }
  // The end whose field is edited (or was, or takes voice), if any.
  std::optional<End> editedEnd() const { return edited_; }
  const std::vector<std::string>& autoNameArray() const { return autoNameArray_; }
  const std::vector<Coordinate2D>& autoPoiArray() const { return autoPoiArray_; }
  // The suggestion list while it is on the page, else null.
  std::shared_ptr<BusCompletionListView> autoList() const;
  const std::shared_ptr<voice::RecognizerDialog>& recognizerViewController() const { return recognizer_; }
  const std::shared_ptr<scanner::ScannerScreen>& scanner() const { return scanner_; }

  // ui::TextFieldDelegate
  bool textFieldShouldBeginEditing(ui::TextField& field) override;
  bool textFieldShouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                       const std::string& characters) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  // ui::ActionSheetDelegate: the point sheet
  void didDismissWithButtonIndex(ui::ActionSheet& sheet, int index) override;
  // A favourite station chosen for the end: taken with its coordinates; one
  // kept without them is looked up by its name first, as a trip cannot be
  // planned to a name alone.
  void setShouCangPoiToField(End end, const FavouriteStationRecord& station);
  // voice::RecognizerDelegate
  void onEndWithViews(voice::RecognizerDialog& dialog, const voice::RecognitionResults& results) override;
  // scanner::ScannerDelegate
  void didScanResult(scanner::ScannerScreen& screen, const std::string& text) override;
  void didCancel(scanner::ScannerScreen& screen) override;

 private:
  TripPointInputs(ui::ViewController& page, Events events);

  void textFieldChange(ui::TextField& field);
  void mapPointChosen(const Json& userInfo);
  void suggestionsArrived(int fieldTag, const mapkit::SuggestionResult& result);
  void initAutoList(End end);
  void gongjiaobtn(End end, std::size_t row);
  TripEnds::Place suggestedPlace(std::size_t row) const;
  End endOfFieldTag(int tag) const;
  std::shared_ptr<ui::TextField> fieldOf(End end) const { return end == End::Start ? start_ : end_; }

  ui::ViewController& page_;
  Events events_;
  PageRequests requests_{page_, PageRequests::OnFailure::Silence};
  PageActions actions_{page_};
  std::shared_ptr<ui::TextField> start_;
  std::shared_ptr<ui::TextField> end_;
  bool isStart_ = false;
  std::optional<End> edited_;
  std::vector<std::string> autoNameArray_;
  std::vector<Coordinate2D> autoPoiArray_;
  std::shared_ptr<TripSuggestions> suggestions_;
  std::shared_ptr<BusCompletionListView> autoList_;
  std::shared_ptr<voice::RecognizerDialog> recognizer_;
  std::shared_ptr<scanner::ScannerScreen> scanner_;
  std::optional<ui::NotificationCenter::ObserverId> textObserver_;
};
