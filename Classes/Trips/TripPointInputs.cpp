/*
 * Collects a point for either trip end from typing, suggestions, voice, the map picker, a
 * favourite or a scanned code, and reports it through the events. The object is built by make,
 * then given its two fields, and only after that told about the page's appearances. Two pieces of
 * state route the answers: isStart_ remembers the end whose sheet was opened, for map points, the
 * own position and scans, while edited_ remembers the field that searches and voice write for.
 * Suggestion replies instead carry the tag of their field. The arrays of names and points hold the
 * latest reply, and the list's rows are indexes into them.
 */
#include "TripPointInputs.h"

#include "BusCompletionListView.h"
#include "BusServiceUrls.h"
#include "ChoosePointByListPage.h"
#include "CoordinateText.h"
#include "FavouriteStationRecord.h"
#include "MapPointRecord.h"
#include "StationPositionLookup.h"
#include "StationRecord.h"
#include "TripQuery.h"
#include "TripSuggestions.h"
#include "VoiceInputDialog.h"
#include "scanner/ScannerScreen.h"
#include "ui/ActionSheet.h"
#include "ui/NavigationController.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"
#include "voice/RecognizerDialog.h"

namespace {

// The list's left edge and width are fixed; its top follows the field it belongs to.
constexpr double kAutoListX = 40;
constexpr double kAutoListWidth = 220;

// A favourite station as the record it was saved from: its id, its name and
// its position; the memo is not kept.
StationRecord stationOf(const FavouriteStationRecord& favourite) {
  return {.StationID = favourite.StationID,
          .StationName = NullableField<std::string>::of(favourite.StationName),
          .Longitude = NullableField<std::string>::of(favourite.Longitude),
          .Latitude = NullableField<std::string>::of(favourite.Latitude)};
}

}  // namespace

std::shared_ptr<TripPointInputs> TripPointInputs::make(ui::ViewController& page, Events events) {
  // The constructor is private, which rules out make_shared. Registration waits until the
  // shared_ptr exists, because no weak reference to the object can be had before that.
  std::shared_ptr<TripPointInputs> inputs(new TripPointInputs(page, std::move(events)));
  std::weak_ptr<TripPointInputs> weak = inputs;
  ui::NotificationCenter::defaultCenter().addObserver(weak, MapPointRecord::kNotification,
                                                      [weak](const ui::NotificationCenter::Notification& note) {
                                                        if (auto self = weak.lock())
                                                          self->mapPointChosen(note.userInfo);
                                                      });
  // The callback holds a weak reference, since suggestions_ is owned by this object and a strong
  // one could keep both alive forever.
  inputs->suggestions_ = TripSuggestions::make([weak](int fieldTag, const mapkit::SuggestionResult& result) {
    if (auto self = weak.lock()) self->suggestionsArrived(fieldTag, result);
  });
  return inputs;
}

TripPointInputs::TripPointInputs(ui::ViewController& page, Events events) : page_(page), events_(std::move(events)) {}

// The observers hold this weakly: once it is gone nothing reaches it, even
// at the process's end when the notification centre may already be gone.
TripPointInputs::~TripPointInputs() = default;

// Needs both fields non-null, and has to run before an event that reads or writes a field, such as
// a map point or a voice result.
void TripPointInputs::useFields(std::shared_ptr<ui::TextField> start, std::shared_ptr<ui::TextField> end) {
  start_ = std::move(start);
  end_ = std::move(end);
  for (const auto& field : {start_, end_}) field->setDelegate(std::weak_ptr<ui::TextFieldDelegate>(shared_from_this()));
}

void TripPointInputs::pageWillAppear() {
  suggestions_->setListening(true);
  // A second appearance without a disappearance in between keeps the existing observer;
  // registering again would handle each keystroke twice.
  if (textObserver_) return;
  textObserver_ =
      ui::NotificationCenter::defaultCenter().addObserver(weak_from_this(), ui::TextField::kTextDidChangeNotification,
                                                          [this](const ui::NotificationCenter::Notification& note) {
                                                            for (const auto& field : {start_, end_}) {
                                                              // The notification is heard for text fields in
                                                              // general, so the sender is compared with the two
                                                              // fields and others are ignored.
                                                              if (note.object == field.get()) textFieldChange(*field);
                                                            }
                                                          });
}

// A list left up would still cover the end field and the query button
// when the rider comes back.
void TripPointInputs::pageWillDisappear() {
  dismissSuggestions();
  suggestions_->setListening(false);
}

void TripPointInputs::pageDidDisappear() {
  if (textObserver_) ui::NotificationCenter::defaultCenter().removeObserver(*textObserver_);
  // Cleared so that the next appearance registers again; pageWillAppear takes a set id as a sign
  // that typing is already heard.
  textObserver_.reset();
}

TripPointInputs::End TripPointInputs::endOfFieldTag(int tag) const {
  // A tag that is not the start field's counts as the end field, also while no fields are set.
  return start_ && tag == start_->tag() ? End::Start : End::Stop;
}

// --- Typing ---

void TripPointInputs::textFieldChange(ui::TextField& field) {
  // The event goes out before the search starts, so a place suggested for the new text arrives
  // after the page has heard that the old point no longer holds.
  if (events_.typed) events_.typed(&field == start_.get() ? End::Start : End::Stop);
  if (field.text().empty())
    removeAutoList();
  else
    shaiXuanZhanDian(field.text());
}

bool TripPointInputs::textFieldShouldBeginEditing(ui::TextField& field) {
  edited_ = &field == start_.get() ? End::Start : End::Stop;
  // This text is emptied as soon as editing begins, whereas kMyPosition stays until the first
  // keystroke.
  if (field.text() == kTypedPosition) field.setText("");
  removeAutoList();
  return true;
}

// The own position is a name the page gives, not a text to edit: the first
// keystroke into a field that reads it starts the field afresh.
bool TripPointInputs::textFieldShouldChangeCharacters(ui::TextField& field, ui::TextRange,
                                                      const std::string& characters) {
  if (field.text() != TripQuery::kMyPosition) return true;
  field.setText("");
  field.insertText(characters);
  // The characters are already inserted by hand; returning true would let the field insert them a
  // second time.
  return false;
}

bool TripPointInputs::textFieldShouldReturn(ui::TextField& field) {
  dismissSuggestions();
  field.resignFirstResponder();
  return true;
}

// --- The point sheet ---

void TripPointInputs::ActionSheetbuttonPressed(End end) {
  // The sheet reports only a button index, so the end has to be remembered before it is shown.
  isStart_ = end == End::Start;
  // The order of the titles has to match the kSheet constants: the map title is button 0 and the
  // three listed titles are 1 to 3. Another index reaches the default case and changes nothing.
  auto sheet = ui::ActionSheet::make("", std::weak_ptr<ui::ActionSheetDelegate>(shared_from_this()), "取消", "地图选点",
                                     {TripQuery::kMyPosition, ChoosePointByListPage::kTitle, "扫码选站"});
  sheet->showInView(*page_.view());
}

void TripPointInputs::didDismissWithButtonIndex(ui::ActionSheet&, int index) {
  switch (index) {
    case kSheetMapPoint: actions_.push(ChoosePointPageLink{.isStart = isStart_}); break;
    case kSheetMyPosition:
      if (events_.ownPosition) events_.ownPosition(sheetEnd());
      break;
    case kSheetFavouriteStation: {
      auto list = std::make_shared<ChoosePointByListPage>();
      list->setEvents(
          {.stationChosen = [inputs = weak_from_this(), end = sheetEnd()](const FavouriteStationRecord& station) {
            if (auto self = inputs.lock()) self->setShouCangPoiToField(end, station);
          }});
      if (auto navigation = page_.navigationController()) navigation->pushViewController(list, true);
      break;
    }
    case kSheetScanStation: erweimaPressed(); break;
    default: break;
  }
}

// The picker names its end too; the field it names takes the address, and
// the end the sheet was opened for (the same one) takes the point.
void TripPointInputs::mapPointChosen(const Json& userInfo) {
  if (!userInfo.is_object()) return;
  const MapPointRecord point = MapPointRecord::fromJson(userInfo);
  // isStart is a text here: "1" means the start field, and any other value the end field.
  fieldOf(TripEnds::endOf(point.isStart == "1"))->setText(point.addr);
  if (events_.mapPoint) events_.mapPoint(sheetEnd(), point);
}

void TripPointInputs::setShouCangPoiToField(End end, const FavouriteStationRecord& favourite) {
  // A favourite with a readable position is reported at once, without a request.
  if (CoordinateText::pointOf(favourite.Longitude, favourite.Latitude)) {
    if (events_.station) events_.station(end, stationOf(favourite));
    return;
  }
  const auto url = StationPositionLookup::url(favourite);
  if (!url) {
    actions_.toast(TripQuery::kNoCoordinates);
    return;
  }
  // The id is copied into the callback because the favourite is only a reference and may be gone
  // when the reply comes.
  requests_.send(
      PageRequests::Request(*url).timeout(kStationLookupTimeout).blocking().showsOverlay().silent(),
      [this, end, id = favourite.StationID](const Json& reply) {
        const auto found = StationPositionLookup::stationIn(reply, id);
        if (!found)
          actions_.toast(TripQuery::kNoCoordinates);
        else if (events_.station)
          events_.station(end, *found);
      },
      [this] { actions_.toast(PageRequests::kNetworkToast); });
}

// --- QR station lookup ---

void TripPointInputs::erweimaPressed() {
  scanner_ = scanner::ScannerScreen::make();
  scanner_->setDelegate(std::weak_ptr<scanner::ScannerDelegate>(shared_from_this()));
  scanner_->present(true);
}

void TripPointInputs::didScanResult(scanner::ScannerScreen& screen, const std::string& text) {
  screen.dismiss(true);
  lookUpStationCode(text);
}

void TripPointInputs::didCancel(scanner::ScannerScreen& screen) { screen.dismiss(true); }

void TripPointInputs::lookUpStationCode(const std::string& scannedText) {
  // The code ends at the first semicolon: "1024;7" gives "1024". Without a semicolon the whole
  // text is the code, and a text that starts with one gives an empty code, which is refused below.
  const std::string code = scannedText.substr(0, scannedText.find(';'));
  if (code.empty()) {
    actions_.toast(kNoStationInfo);
    return;
  }
  requests_.send(
      PageRequests::Request(BusServiceUrls::Query_StaByStationCode(code))
          .timeout(kQrLookupTimeout)
          .expects(PageRequests::Expects::Object)
          .blocking()
          .showsOverlay()
          .silent(),
      [this](const Json& reply) {
        const auto station = StationRecord::fromCodeReply(reply);
        // A reply can parse and still carry no id; such a record names no station and is treated
        // like a missing one.
        if (!station || station->StationID.empty())
          actions_.toast(kNoStationInfo);
        else if (events_.station)
          events_.station(sheetEnd(), *station);
      },
      [this] { actions_.toast(PageRequests::kNetworkToast); });
}

// --- Voice ---

void TripPointInputs::goVoice(End end) {
  // The voice result does not say which field it is for, so the end is stored before the dialog
  // starts.
  edited_ = end;
  recognizer_ = VoiceInputDialog::start(std::weak_ptr<voice::RecognizerDelegate>(shared_from_this()));
}

void TripPointInputs::onEndWithViews(voice::RecognizerDialog&, const voice::RecognitionResults& results) {
  if (!edited_) return;
  const std::string text = VoiceInputDialog::recognisedText(results);
  fieldOf(*edited_)->setText(text);
  // An empty recognition empties the field but starts no search.
  if (!text.empty()) shaiXuanZhanDian(text);
}

// --- Place suggestions ---

void TripPointInputs::shaiXuanZhanDian(const std::string& text) {
  // With no field edited yet, the search is made for the end field.
  suggestions_->search(fieldOf(edited_.value_or(End::Stop)), text);
}

TripEnds::Place TripPointInputs::suggestedPlace(std::size_t row) const {
  return {.name = autoNameArray_[row], .memo = autoNameArray_[row], .point = autoPoiArray_[row]};
}

void TripPointInputs::suggestionsArrived(int fieldTag, const mapkit::SuggestionResult& result) {
  // The arrays are replaced before the list is built, because both the rows and suggestedPlace
  // read them.
  autoNameArray_ = result.keyList;
  autoPoiArray_ = result.ptList;
  const End end = endOfFieldTag(fieldTag);
  initAutoList(end);
  // Until the rider picks a row, the trip goes to the first place.
  if (events_.placeSuggested) events_.placeSuggested(end, suggestedPlace(0));
}

void TripPointInputs::initAutoList(End end) {
  // One list view serves both fields, so it is taken down before it is filled and placed under the
  // other one.
  removeAutoList();
  if (!autoList_) autoList_ = std::make_shared<BusCompletionListView>();
  autoList_->setTag(kAutoListTag);
  autoList_->setBackgroundColor(ui::Color::clearColor());
  autoList_->showRows(
      autoNameArray_, {kAutoListX, fieldOf(end)->frame().maxY()},
      [inputs = weak_from_this(), end](int index) {
        // A negative index is dropped before the cast, which would turn -1 into the largest
        // std::size_t.
        if (auto self = inputs.lock(); self && index >= 0) self->gongjiaobtn(end, static_cast<std::size_t>(index));
      },
      kAutoListWidth);
  page_.view()->addSubview(autoList_);
}

std::shared_ptr<BusCompletionListView> TripPointInputs::autoList() const {
  // The view is kept for reuse after it leaves the page, so a non-null pointer alone does not mean
  // it is showing.
  return autoList_ && autoList_->superview() ? autoList_ : nullptr;
}

void TripPointInputs::removeAutoList() {
  if (autoList_) autoList_->removeFromSuperview();
}

void TripPointInputs::dismissSuggestions() {
  removeAutoList();
  suggestions_->cancel();
}

void TripPointInputs::gongjiaobtn(End end, std::size_t row) {
  edited_ = end;
  dismissSuggestions();
  // The list is already gone at this point; a row beyond the latest names closes it without
  // choosing a place.
  if (row >= autoNameArray_.size()) return;
  if (events_.placeChosen) events_.placeChosen(end, suggestedPlace(row));
}
