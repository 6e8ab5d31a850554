#include "RoadWayPage.h"

#include "BusCompletionListView.h"
#include "BusServiceUrls.h"
#include "ChoosePointByListPage.h"
#include "Console.h"
#include "CoordinateText.h"
#include "FavouritesAndHistories.h"
#include "NavigationBars.h"
#include "PageRegistry.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "RecordFields.h"
#include "SearchResult.h"
#include "StationPositionLookup.h"
#include "StoreKeys.h"
#include "TripQuery.h"
#include "TripSuggestions.h"
#include "VoiceInputDialog.h"
#include "mapkit/Annotation.h"
#include "mapkit/LocationService.h"
#include "scanner/ScannerScreen.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "voice/RecognizerDialog.h"

namespace {

constexpr const char* kCellIdentifier = "CellIdentifier";
constexpr double kRowHeight = 30;
constexpr double kStartRowY = 20;
constexpr double kEndRowY = 60;
constexpr double kAutoListX = 40;
constexpr double kAutoListWidth = 220;
constexpr int kFirstSuggestionRow = 4000;

// "120.38299" -> "12038299": the picker's five decimals as a whole number
// in 1/100000 degree.
std::string withoutDecimalPoints(std::string text) {
  std::erase(text, '.');
  return text;
}

std::shared_ptr<ui::Button> imageButton(ui::Rect frame, int tag, const std::string& image) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setTag(tag);
  button->setImage(ui::Image::named(image));
  return button;
}

}  // namespace

std::shared_ptr<ui::ViewController> RoadWayPage::make(const RoadWayPageLink&) {
  return std::make_shared<RoadWayPage>();
}

RoadWayPage::RoadWayPage() : NewsTickerHost(static_cast<ui::ViewController&>(*this)) {}

// The observers and the location service's delegate hold the page weakly:
// once it is gone nothing reaches it, even at the process's end when the
// notification centre may already be gone.
RoadWayPage::~RoadWayPage() = default;

// --- Building and life cycle ---

void RoadWayPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBar(*this, kTitle);
  setTitle(kTitle);
  followPage();

  selectAddrObserver_ = ui::NotificationCenter::defaultCenter().addObserver(
      weakSelf(static_cast<ui::ViewController*>(this)), kSelectAddr,
      [this](const ui::NotificationCenter::Notification& note) { chooseAddr(note.userInfo); });
  suggestions_ = TripSuggestions::make(
      [this](int fieldTag, const mapkit::SuggestionResult& result) { suggestionsArrived(fieldTag, result); });
  startLocating();

  addEndRow(true, kStartRowY);
  addEndRow(false, kEndRowY);
  addUpperButtons();
  // The strip is shown, so that the history of past searches, the
  // favourite plans and the city's ads can be reached.
  tabs_.build(*this, weakSelf(this), &RoadWayPage::tabBtn_Pressed,
              {.favourites = [this] { loadFavouriteData(); }, .history = [this] { loadHistoryData(); }});

  auto backgroundTap = std::make_shared<ui::TapGestureRecognizer>();
  backgroundTap->addAction([page = weakSelf(this)](ui::GestureRecognizer&) {
    if (auto self = page.lock()) {
      self->endEditing();
      self->dismissSuggestions();
    }
  });
  view()->addGestureRecognizer(backgroundTap);
  showFavouriteList();
}

void RoadWayPage::startLocating() {
  locationService_ = std::make_shared<mapkit::LocationService>();
  locationService_->setDelegate(weakSelf(static_cast<mapkit::LocationServiceDelegate*>(this)));
  locationService_->startUserLocationService();
}

void RoadWayPage::addEndRow(bool isStart, double y) {
  auto sheet = imageButton({10, y, 30, 30}, isStart ? kStartSheetButton : kEndSheetButton, "daocheng_dingwei.png");
  sheet->addTarget(weakSelf(this), &RoadWayPage::ActionSheetbuttonPressed);
  view()->addSubview(sheet);

  auto background = std::make_shared<ui::ImageView>(ui::Rect{40, y, 220, kRowHeight});
  background->setImage(ui::Image::named("inputBg.png"));
  view()->addSubview(background);

  auto voice = imageButton({40, y, 30, 30}, isStart ? kStartVoice : kEndVoice, "voice_btn.png");
  voice->addTarget(weakSelf(this), &RoadWayPage::goVoice);
  view()->addSubview(voice);

  auto field = std::make_shared<ui::TextField>(ui::Rect{70, y, 190, kRowHeight});
  field->setTag(isStart ? kStartField : kEndField);
  field->setPlaceholder(kPlaceholder);
  field->setFont(ui::Font::system(16));
  field->setBackgroundColor(ui::Color::clearColor());
  field->setReturnKeyType(ui::TextField::ReturnKey::Done);
  field->setDelegate(weakSelf(static_cast<ui::TextFieldDelegate*>(this)));
  field->setText(isStart ? TripQuery::kMyPosition : "");
  view()->addSubview(field);
  (isStart ? startField_ : endField_) = field;

  auto star = imageButton({230, y, 30, 30}, isStart ? kStartStar : kEndStar, "favorites_gray.png");
  star->addTarget(weakSelf(this), &RoadWayPage::Button_Pressed);
  view()->addSubview(star);
  (isStart ? startStar_ : endStar_) = star;
}

void RoadWayPage::addUpperButtons() {
  auto swap = imageButton({270, 35, 40, 40}, kSwapButton, "qiehuan.png");
  swap->setImage(ui::Image::named("qiehuan_h.png"), ui::ControlStateHighlighted);
  swap->addTarget(weakSelf(this), &RoadWayPage::Button_Pressed);
  view()->addSubview(swap);

  auto query = std::make_shared<ui::Button>(ui::Rect{68, 100, 184, 36});
  query->setTag(kQueryButton);
  query->setBackgroundImage(ui::Image::named("btn_bg.png"));
  query->setTitle("查   询");
  query->setTitleFont(ui::Font::system(22));
  query->addTarget(weakSelf(this), &RoadWayPage::Button_Pressed);
  view()->addSubview(query);
}

std::vector<std::shared_ptr<ui::ViewController>> RoadWayPage::allChildren() const {
  if (!tabs_.advertiser()) return {};
  return {tabs_.advertiser()};
}

void RoadWayPage::viewWillAppear(bool animated) {
  FramedPage::viewWillAppear(animated);
  if (locationService_) locationService_->setDelegate(weakSelf(static_cast<mapkit::LocationServiceDelegate*>(this)));
  if (suggestions_) suggestions_->setListening(true);
  if (!textObserver_) {
    textObserver_ = ui::NotificationCenter::defaultCenter().addObserver(
        weakSelf(static_cast<ui::ViewController*>(this)), ui::TextField::kTextDidChangeNotification,
        [this](const ui::NotificationCenter::Notification& note) {
          for (const auto& field : {startField_, endField_}) {
            if (note.object == field.get()) textFieldChange(*field);
          }
        });
  }
  const Value myPlace = PublicMethod::getSetData(StoreKeys::kMyPlace);
  if (myPlace && myPlace->is_string() && !myPlace->get<std::string>().empty()) {
    startField_->setText(myPlace->get<std::string>());
    PublicMethod::setObject(Json(""), StoreKeys::kMyPlace);
  }
  checkIsFavouriteStation(true);
  checkIsFavouriteStation(false);
  tabs_.reloadShown();
}

// A list left up would still cover the end field and the query button
// when the rider comes back.
void RoadWayPage::viewWillDisappear(bool animated) {
  FramedPage::viewWillDisappear(animated);
  dismissSuggestions();
  if (suggestions_) suggestions_->setListening(false);
}

void RoadWayPage::viewDidDisappear(bool animated) {
  FramedPage::viewDidDisappear(animated);
  if (locationService_) locationService_->setDelegate({});
  if (textObserver_) ui::NotificationCenter::defaultCenter().removeObserver(*textObserver_);
  textObserver_.reset();
}

void RoadWayPage::didUpdateUserLocation(mapkit::LocationService&, const mapkit::UserLocation& location) {
  position_ = location.location;
}

// --- The endpoint model ---

void RoadWayPage::setStartStopPoint(bool isStart, const Json& stationId, const Json& stationName,
                                    const Json& stationMemo, const Json& longitude, const Json& latitude,
                                    bool keepInput) {
  recordOf(isStart).fill(stationId, stationName, stationMemo, longitude, latitude);
  if (keepInput) return;
  auto field = this->field(isStart);
  field->resignFirstResponder();
  field->setText(TripPointRecord::textForm(stationName));
}

void RoadWayPage::setPoiToField(const Json& station, int number) {
  const bool start = number == 1;
  const auto value = [&station](const char* key) {
    const auto found = station.is_object() ? station.find(key) : station.end();
    return found == station.end() ? Json() : *found;
  };
  setStartStopPoint(start, value("StationID"), value("StationName"), value("StationMemo"), value("Longitude"),
                    value("Latitude"));
  checkIsFavouriteStation(start);
}

void RoadWayPage::setPoinOnMap(const mapkit::PoiInfo& place, int number) {
  const bool start = number == 1;
  setStartStopPoint(start, "", place.name, place.address ? Json(*place.address) : Json(),
                    CoordinateText::degrees(place.pt.longitude), CoordinateText::degrees(place.pt.latitude));
  checkIsFavouriteStation(start);
}

// A favourite station is taken with its coordinates. One kept without them
// is looked up by its name first; a trip cannot be planned to a name alone.
void RoadWayPage::setShouCangPoiToField(const Json& station) {
  TripPointRecord chosen;
  if (station.is_object())
    chosen.fill(Json(), "", "", station.value("Longitude", Json()), station.value("Latitude", Json()));
  if (chosen.endpoint()) {
    setPoiToField(station, isStart_ ? 1 : 2);
    return;
  }
  const auto favourite = FavouriteStationRecord::from(station);
  const auto url = StationPositionLookup::url(favourite);
  if (!url) {
    actions_.toast(TripQuery::kNoCoordinates);
    return;
  }
  requests_.send(
      PageRequests::Request(*url).timeout(kStationLookupTimeout).blocking().showsOverlay().silent(),
      [this, id = favourite.StationID](const Json& reply) {
        if (const auto found = StationPositionLookup::stationIn(reply, id))
          setPoiToField(found->raw, isStart_ ? 1 : 2);
        else
          actions_.toast(TripQuery::kNoCoordinates);
      },
      [this] { actions_.toast(PageRequests::kNetworkToast); });
}

void RoadWayPage::chooseAddr(const Json& mapPoint) {
  if (!mapPoint.is_object()) return;
  const std::string addr = RecordFields::text(mapPoint, "addr");
  const bool forStart = RecordFields::text(mapPoint, "isStart") == "1";
  field(forStart)->setText(addr);
  setPoiToFields(Json(mapPoint));
}

void RoadWayPage::setPoiToFields(const Json& mapPoint) {
  const std::string addr = RecordFields::text(mapPoint, "addr");
  setStartStopPoint(isStart_, "", addr, addr, withoutDecimalPoints(RecordFields::text(mapPoint, "longitude")),
                    withoutDecimalPoints(RecordFields::text(mapPoint, "latitude")));
  checkIsFavouriteStation(isStart_);
}

void RoadWayPage::setPoiToField(const mapkit::Annotation& annotation) {
  setStartStopPoint(isStart_, "", annotation.title(), annotation.subtitle(),
                    CoordinateText::degrees(annotation.coordinate().longitude),
                    CoordinateText::degrees(annotation.coordinate().latitude));
  checkIsFavouriteStation(isStart_);
}

void RoadWayPage::checkIsFavouriteStation(bool isStart) {
  const auto& button = isStart ? startStar_ : endStar_;
  if (!button) return;
  const std::string stationId = recordOf(isStart).stationID();
  if (stationId.empty() || stationId == TripPointRecord::kAbsent) {
    button->setHidden(true);
    return;
  }
  const bool favourite = FavouritesAndHistories::isFavouriteStation(stationId);
  button->setImage(ui::Image::named(favourite ? "favorites_red.png" : "favorites_gray.png"));
  button->setHidden(false);
}

// --- Buttons and typing ---

void RoadWayPage::Button_Pressed(ui::Button& sender) {
  switch (sender.tag()) {
    case kSwapButton: swapEnds(); break;
    case kQueryButton: query(); break;
    case kStartStar: toggleFavouriteStation(true); break;
    case kEndStar: toggleFavouriteStation(false); break;
    default: break;
  }
}

void RoadWayPage::toggleFavouriteStation(bool isStart) {
  const TripPointRecord& record = recordOf(isStart);
  const std::string stationId = record.stationID();
  std::string toast;
  if (FavouritesAndHistories::isFavouriteStation(stationId)) {
    FavouritesAndHistories::deleteFavouriteStation(stationId);
    toast = PageActions::kFavouriteRemoved;
  } else {
    FavouritesAndHistories::saveFavouriteStation(record.stationName(), record.json());
    toast = PageActions::kFavouriteSaved;
  }
  checkIsFavouriteStation(true);
  checkIsFavouriteStation(false);
  actions_.toast(toast);
}

void RoadWayPage::swapEnds() {
  const std::string startText = startField_->text();
  startField_->setText(endField_->text());
  endField_->setText(startText);
  std::swap(start_, stop_);
  checkIsFavouriteStation(true);
  checkIsFavouriteStation(false);
}

void RoadWayPage::query() {
  dismissSuggestions();
  const auto outcome = TripQuery::decide({.startText = startField_->text(),
                                          .endText = endField_->text(),
                                          .start = start_,
                                          .end = stop_,
                                          .position = position_});
  if (const auto* search = std::get_if<TripQuery::PointSearch>(&outcome)) {
    openPointSearch(search->number, search->text);
    endEditing();
    return;
  }
  endEditing();
  if (const auto* refusal = std::get_if<TripQuery::Refusal>(&outcome)) {
    actions_.toast(refusal->toast);
    return;
  }
  const auto& plan = std::get<TripQuery::Plan>(outcome);
  if (plan.historyName) FavouritesAndHistories::saveRoadWayHistory(start_.json(), stop_.json(), *plan.historyName);
  actions_.push(plan.link);
}

// The point search page answers through SearchResultDelegate and closes.
void RoadWayPage::openPointSearch(int number, const std::string& text) {
  auto search = SearchResult::make();
  search->setNumuber(number);
  search->setStationName(text);
  search->setDelegate(weakSelf(static_cast<SearchResultDelegate*>(this)));
  if (auto navigation = navigationController()) navigation->pushViewController(search, true);
}

void RoadWayPage::textFieldChange(ui::TextField& field) {
  const bool start = field.tag() == kStartField;
  recordOf(start).clear();
  checkIsFavouriteStation(start);
  if (field.text().empty())
    removeAutoList();
  else
    shaiXuanZhanDian(field.text());
}

void RoadWayPage::endEditing() {
  startField_->resignFirstResponder();
  endField_->resignFirstResponder();
}

bool RoadWayPage::textFieldShouldBeginEditing(ui::TextField& field) {
  textFieldTag_ = field.tag();
  if (field.text() == kTypedPosition) field.setText("");
  removeAutoList();
  return true;
}

// The own position is a name the page gives, not a text to edit: the first
// keystroke into a field that reads it starts the field afresh.
bool RoadWayPage::textFieldShouldChangeCharacters(ui::TextField& field, ui::TextRange, const std::string& characters) {
  if (field.text() != TripQuery::kMyPosition) return true;
  field.setText("");
  field.insertText(characters);
  return false;
}

bool RoadWayPage::textFieldShouldReturn(ui::TextField& field) {
  dismissSuggestions();
  field.resignFirstResponder();
  return true;
}

// --- The point sheet ---

void RoadWayPage::ActionSheetbuttonPressed(ui::Button& sender) {
  isStart_ = sender.tag() == kStartSheetButton;
  auto sheet = ui::ActionSheet::make("", weakSelf(static_cast<ui::ActionSheetDelegate*>(this)), "取消", "地图选点",
                                     {TripQuery::kMyPosition, ChoosePointByListPage::kTitle, "扫码选站"});
  sheet->showInView(*view());
}

void RoadWayPage::didDismissWithButtonIndex(ui::ActionSheet&, int index) {
  switch (index) {
    case kSheetMapPoint: actions_.push(ChoosePointPageLink{.isStart = isStart_}); break;
    case kSheetMyPosition: field(isStart_)->setText(TripQuery::kMyPosition); break;
    case kSheetFavouriteStation: {
      auto list = std::make_shared<ChoosePointByListPage>();
      list->setDelegate(weakSelf(static_cast<ChoosePointByListPageDelegate*>(this)));
      if (auto navigation = navigationController()) navigation->pushViewController(list, true);
      break;
    }
    case kSheetScanStation: erweimaPressed(); break;
    default: break;
  }
}

// --- Place suggestions ---

void RoadWayPage::shaiXuanZhanDian(const std::string& text) {
  if (suggestions_) suggestions_->search(field(textFieldTag_ == kStartField), text);
}

void RoadWayPage::suggestionsArrived(int fieldTag, const mapkit::SuggestionResult& result) {
  autoNameArray_ = result.keyList;
  autoPoiArray_ = result.ptList;
  initAutoList(fieldTag);
  // Until the rider picks a row, the trip goes to the first place.
  const Coordinate2D& first = autoPoiArray_.front();
  setStartStopPoint(fieldTag == kStartField, "", autoNameArray_.front(), autoNameArray_.front(),
                    CoordinateText::degrees(first.longitude), CoordinateText::degrees(first.latitude), true);
}

void RoadWayPage::initAutoList(int fieldTag) {
  removeAutoList();
  if (!autoList_) autoList_ = std::make_shared<BusCompletionListView>();
  autoList_->setTag(kAutoListTag);
  autoList_->setBackgroundColor(ui::Color::clearColor());
  const auto fieldView = fieldTagged(fieldTag);
  const double top = fieldView ? fieldView->frame().maxY() : kEndRowY + kRowHeight;
  autoList_->showRows(
      autoNameArray_, {kAutoListX, top},
      [page = weakSelf(this), fieldTag](int index) {
        if (auto self = page.lock()) {
          self->textFieldTag_ = fieldTag;
          self->gongjiaobtn(kFirstSuggestionRow + index);
        }
      },
      kAutoListWidth);
  view()->addSubview(autoList_);
}

std::shared_ptr<BusCompletionListView> RoadWayPage::autoList() const {
  return autoList_ && autoList_->superview() ? autoList_ : nullptr;
}

void RoadWayPage::removeAutoList() {
  if (autoList_) autoList_->removeFromSuperview();
}

std::shared_ptr<ui::TextField> RoadWayPage::fieldTagged(int tag) const {
  if (tag == kStartField) return startField_;
  if (tag == kEndField) return endField_;
  return nullptr;
}

// The list goes, and so does the reply still on its way, which would put it
// back over the query button.
void RoadWayPage::dismissSuggestions() {
  removeAutoList();
  if (suggestions_) suggestions_->cancel();
}

void RoadWayPage::gongjiaobtn(int rowTag) {
  dismissSuggestions();
  const int index = rowTag - kFirstSuggestionRow;
  if (index < 0 || index >= static_cast<int>(autoNameArray_.size())) return;
  const auto row = static_cast<std::size_t>(index);
  const bool start = textFieldTag_ == kStartField;
  setStartStopPoint(start, "", autoNameArray_[row], autoNameArray_[row],
                    CoordinateText::degrees(autoPoiArray_[row].longitude),
                    CoordinateText::degrees(autoPoiArray_[row].latitude));
  checkIsFavouriteStation(start);
}

// --- Voice ---

void RoadWayPage::goVoice(ui::Button& sender) {
  if (sender.tag() == kStartVoice) textFieldTag_ = kStartField;
  if (sender.tag() == kEndVoice) textFieldTag_ = kEndField;
  recognizer_ = VoiceInputDialog::start(weakSelf(static_cast<voice::RecognizerDelegate*>(this)));
}

void RoadWayPage::onEndWithViews(voice::RecognizerDialog&, const voice::RecognitionResults& results) {
  auto field = fieldTagged(textFieldTag_);
  if (!field) return;
  const std::string text = VoiceInputDialog::recognisedText(results);
  field->setText(text);
  if (!text.empty()) shaiXuanZhanDian(text);
}

// --- QR station lookup ---

void RoadWayPage::erweimaPressed() {
  scanner_ = scanner::ScannerScreen::make();
  scanner_->setDelegate(weakSelf(static_cast<scanner::ScannerDelegate*>(this)));
  scanner_->present(true);
}

void RoadWayPage::didScanResult(scanner::ScannerScreen& screen, const std::string& text) {
  screen.dismiss(true);
  lookUpStationCode(text);
}

void RoadWayPage::didCancel(scanner::ScannerScreen& screen) { screen.dismiss(true); }

void RoadWayPage::lookUpStationCode(const std::string& scannedText) {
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
      [this](const Json& reply) { stationLookedUp(reply); }, [this] { actions_.toast(PageRequests::kNetworkToast); });
}

void RoadWayPage::stationLookedUp(const Json& reply) {
  if (RecordFields::text(reply, "StationID").empty()) {
    actions_.toast(kNoStationInfo);
    return;
  }
  setPoiToField(reply, isStart_ ? 1 : 2);
}

// --- The lower lists ---

void RoadWayPage::tabBtn_Pressed(ui::Button& sender) { tabs_.select(sender.tag()); }

void RoadWayPage::showFavouriteList() { tabs_.show(ListTabStrip::List::Favourites); }

void RoadWayPage::showHistoryList() { tabs_.show(ListTabStrip::List::History); }

void RoadWayPage::showAdvertiseList() { tabs_.show(ListTabStrip::List::Advertise); }

void RoadWayPage::loadFavouriteData() {
  aryFavorite_ = FavouritesAndHistories::getFavouriteRoadWayPlan();
  tableViewFavourite()->reloadData();
}

void RoadWayPage::loadHistoryData() {
  aryHistory_ = FavouritesAndHistories::getRoadWayHistory();
  tableViewHistory()->reloadData();
}

int RoadWayPage::numberOfRows(ui::TableView& table, int) {
  const auto list = tabs_.listOf(table);
  if (list == ListTabStrip::List::History) return static_cast<int>(aryHistory_.size());
  if (list == ListTabStrip::List::Favourites) return static_cast<int>(aryFavorite_.size());
  return 0;
}

std::shared_ptr<ui::TableViewCell> RoadWayPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<BusShouCangCell>(kCellIdentifier);
  if (!cell) cell = std::make_shared<BusShouCangCell>(ui::TableViewCell::Style::Default, kCellIdentifier);
  const auto row = static_cast<std::size_t>(indexPath.row);
  const auto list = tabs_.listOf(table).value_or(ListTabStrip::List::Favourites);
  const bool history = list == ListTabStrip::List::History;
  if (history && row < aryHistory_.size()) cell->setTitle(aryHistory_[row].name);
  if (!history && row < aryFavorite_.size()) cell->setTitle(aryFavorite_[row].name());
  // The toolkit's tables have no swipe: the row's delete button deletes.
  cell->setDelegate(weakSelf(static_cast<BusShouCangCellDelegate*>(this)),
                    ListTabStrip::deleteTag(list, indexPath.row));
  return cell;
}

void RoadWayPage::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  const auto row = static_cast<std::size_t>(indexPath.row);
  const auto list = tabs_.listOf(table);
  if (list == ListTabStrip::List::History && row < aryHistory_.size()) {
    fillFromHistory(aryHistory_[row]);
  } else if (list == ListTabStrip::List::Favourites && row < aryFavorite_.size()) {
    const Json& plan = aryFavorite_[row].fields();
    actions_.push(BusroutesPageDetailLink{.itemDict = {mapkit::TransitPlan::fromJson(plan)},
                                          .beginPointName = RecordFields::text(plan, "beginPointName"),
                                          .overPointName = RecordFields::text(plan, "overPointName")});
  }
}

void RoadWayPage::fillFromHistory(const RoadWayHistoryRecord& entry) {
  start_.fillFrom(entry.startPoint);
  stop_.fillFrom(entry.stopPoint);
  startField_->setText(start_.stationName());
  endField_->setText(stop_.stationName());
  checkIsFavouriteStation(true);
  checkIsFavouriteStation(false);
  if (auto plan = TripQuery::planBetween(start_, stop_))
    actions_.push(*plan);
  else
    actions_.toast(TripQuery::kNoCoordinates);
}

void RoadWayPage::btnDelete_OnClicked(ui::Button& sender) {
  const auto deleted = ListTabStrip::deletedRow(sender.tag());
  if (!deleted) return;
  deleteRow(deleted->list == ListTabStrip::List::History ? *tableViewHistory() : *tableViewFavourite(), deleted->row);
}

void RoadWayPage::deleteRow(ui::TableView& table, int row) {
  if (row < 0) return;
  const auto index = static_cast<std::size_t>(row);
  const auto list = tabs_.listOf(table);
  if (list == ListTabStrip::List::History && index < aryHistory_.size()) {
    aryHistory_ = FavouritesAndHistories::deleteRoadWayHistory(row);
  } else if (list == ListTabStrip::List::Favourites && index < aryFavorite_.size()) {
    const RoadWayPlanRecord& plan = aryFavorite_[index];
    aryFavorite_ = FavouritesAndHistories::deleteFavouriteRoadWayPlan(plan.name(), plan.detailText());
  } else {
    return;
  }
  table.deleteRows({{0, row}}, ui::TableView::RowAnimation::Fade);
}
