/*
 * Runs the trip form: each end lives both as the text in its field and as a point in ends_, and
 * the star beside it is drawn from ends_. Points arrive through the callbacks given to
 * TripPointInputs, from the point search or from a history row, and change the end before the
 * field. A query hands both texts, both ends and the last known position to TripQuery and acts on
 * its answer. The lists below are copies of the stored records, reloaded through the tab strip,
 * and rows are matched to them by table and index.
 */
#include "RoadWayPage.h"

#include "BusCompletionListView.h"
#include "CoordinateText.h"
#include "FavouritesAndHistories.h"
#include "MapPointRecord.h"
#include "NavigationBars.h"
#include "PublicMethod.h"
#include "SearchResult.h"
#include "StationRecord.h"
#include "StoreKeys.h"
#include "TripQuery.h"
#include "mapkit/Annotation.h"
#include "mapkit/LocationService.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/TextField.h"

namespace {

constexpr const char* kCellIdentifier = "CellIdentifier";
constexpr double kRowHeight = 30;
constexpr double kStartRowY = 20;
constexpr double kEndRowY = 60;

std::shared_ptr<ui::Button> imageButton(ui::Rect frame, int tag, const std::string& image) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setTag(tag);
  button->setImage(ui::Image::named(image));
  return button;
}

// A button's action: the inputs' method for the end, while the inputs exist.
ui::Control::Action forEnd(const std::shared_ptr<TripPointInputs>& inputs,
                           void (TripPointInputs::*method)(TripEnds::End), TripEnds::End end) {
  // Only a weak pointer goes into the action, so the button does not keep the inputs alive. It is
  // taken from the pointer as it is now: a null one would leave the button doing nothing for good.
  return [inputs = std::weak_ptr<TripPointInputs>(inputs), method, end](ui::Control&) {
    if (auto alive = inputs.lock()) ((*alive).*method)(end);
  };
}

}  // namespace

std::shared_ptr<ui::ViewController> RoadWayPage::make(const RoadWayPageLink&) {
  return std::make_shared<RoadWayPage>();
}

RoadWayPage::RoadWayPage() : NewsTickerHost(static_cast<ui::ViewController&>(*this)) {}

// The location service's delegate and the inputs' observers hold the page
// weakly: once it is gone nothing reaches it.
RoadWayPage::~RoadWayPage() = default;

// --- Building and life cycle ---

void RoadWayPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBar(*this, kTitle);
  setTitle(kTitle);
  followPage();

  // The inputs come before the rows, because addEndRow() binds its sheet and voice buttons to
  // inputs_ through forEnd(). useFields() comes after the rows, because they create the two fields
  // it is given.
  createPointInputs();
  startLocating();

  addEndRow(End::Start, kStartRowY);
  addEndRow(End::Stop, kEndRowY);
  inputs_->useFields(startField_, endField_);
  addUpperButtons();
  // The strip is shown, so that the history of past searches, the
  // favourite plans and the city's ads can be reached.
  tabs_.build(*this, weakSelf(this), &RoadWayPage::tabBtn_Pressed,
              {.favourites = [this] { loadFavouriteData(); }, .history = [this] { loadHistoryData(); }});

  auto backgroundTap = std::make_shared<ui::TapGestureRecognizer>();
  backgroundTap->addAction([page = weakSelf(this)](ui::GestureRecognizer&) {
    if (auto self = page.lock()) {
      self->endEditing();
      self->inputs_->dismissSuggestions();
    }
  });
  view()->addGestureRecognizer(backgroundTap);
  // Comes after tabs_.build(), which sets up the strip and the loaders that fill the lists.
  showFavouriteList();
}

// Every point an input names goes to its end here.
void RoadWayPage::createPointInputs() {
  // A station, a chosen place and a map point go through show(), which writes the text returned by
  // ends_ into the field. A suggested place changes only the end, and the own position changes
  // only the field. Typing tells ends_ first and then redraws the star, since the star depends on
  // what the end now holds.
  inputs_ = TripPointInputs::make(
      *this, {.station = whilePageExists(
                  [](RoadWayPage& self, End end, const StationRecord& station) { self.setPoiToField(end, station); }),
              .placeChosen = whilePageExists([](RoadWayPage& self, End end, const TripEnds::Place& place) {
                self.show(end, self.ends_.setPlace(end, place));
              }),
              .placeSuggested = whilePageExists(
                  [](RoadWayPage& self, End end, const TripEnds::Place& place) { self.ends_.setPlace(end, place); }),
              .ownPosition = whilePageExists(
                  [](RoadWayPage& self, End end) { self.field(end == End::Start)->setText(TripEnds::ownPosition()); }),
              .mapPoint = whilePageExists([](RoadWayPage& self, End end, const MapPointRecord& point) {
                self.show(end, self.ends_.setMapPoint(end, point));
              }),
              .typed = whilePageExists([](RoadWayPage& self, End end) {
                self.ends_.typed(end);
                self.checkIsFavouriteStation(end == End::Start);
              })});
}

void RoadWayPage::startLocating() {
  locationService_ = std::make_shared<mapkit::LocationService>();
  // The delegate is set before the service starts, so that the first position is not missed.
  locationService_->setDelegate(weakSelf(static_cast<mapkit::LocationServiceDelegate*>(this)));
  locationService_->startUserLocationService();
}

// Builds one row from left to right: the sheet button, then the background with the voice button,
// field and star over it. The field spans x 70 to 260 and the star 230 to 260, so the star is
// added after the field to lie on top of it and receive its own taps.
void RoadWayPage::addEndRow(End end, double y) {
  const bool isStart = end == End::Start;
  auto sheet = imageButton({10, y, 30, 30}, isStart ? kStartSheetButton : kEndSheetButton, "daocheng_dingwei.png");
  sheet->addAction(forEnd(inputs_, &TripPointInputs::ActionSheetbuttonPressed, end));
  view()->addSubview(sheet);

  auto background = std::make_shared<ui::ImageView>(ui::Rect{40, y, 220, kRowHeight});
  background->setImage(ui::Image::named("inputBg.png"));
  view()->addSubview(background);

  auto voice = imageButton({40, y, 30, 30}, isStart ? kStartVoice : kEndVoice, "voice_btn.png");
  voice->addAction(forEnd(inputs_, &TripPointInputs::goVoice, end));
  view()->addSubview(voice);

  auto field = std::make_shared<ui::TextField>(ui::Rect{70, y, 190, kRowHeight});
  field->setTag(isStart ? kStartField : kEndField);
  field->setPlaceholder(kPlaceholder);
  field->setFont(ui::Font::system(16));
  field->setBackgroundColor(ui::Color::clearColor());
  field->setReturnKeyType(ui::TextField::ReturnKey::Done);
  // The start is filled in with the rider's own position, while the end stays empty and so shows
  // its placeholder.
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
  // There may be no advertiser controller yet, and a null child must not be handed out.
  if (!tabs_.advertiser()) return {};
  return {tabs_.advertiser()};
}

void RoadWayPage::viewWillAppear(bool animated) {
  FramedPage::viewWillAppear(animated);
  // Puts back the delegate that viewDidDisappear() took away; without this, positions would stop
  // after the first visit to another page.
  if (locationService_) locationService_->setDelegate(weakSelf(static_cast<mapkit::LocationServiceDelegate*>(this)));
  if (inputs_) inputs_->pageWillAppear();
  const Value myPlace = PublicMethod::getSetData(StoreKeys::kMyPlace);
  // A missing setting, one that is not a string or an empty one leaves the start field as it is.
  if (myPlace && myPlace->is_string() && !myPlace->get<std::string>().empty()) {
    startField_->setText(myPlace->get<std::string>());
    PublicMethod::setObject(Json(""), StoreKeys::kMyPlace);
  }
  // Favourites and history may have changed while another page was on top, so the stars and the
  // shown list are read again.
  refreshStars();
  tabs_.reloadShown();
}

void RoadWayPage::viewWillDisappear(bool animated) {
  FramedPage::viewWillDisappear(animated);
  if (inputs_) inputs_->pageWillDisappear();
}

void RoadWayPage::viewDidDisappear(bool animated) {
  FramedPage::viewDidDisappear(animated);
  // Position updates stop reaching the page while it is off screen. position_ keeps its last
  // value, so a query made on return still has one to use.
  if (locationService_) locationService_->setDelegate({});
  if (inputs_) inputs_->pageDidDisappear();
}

void RoadWayPage::didUpdateUserLocation(mapkit::LocationService&, const mapkit::UserLocation& location) {
  // Empty until the first update arrives; query() passes it on in either state.
  position_ = location.location;
}

int RoadWayPage::textFieldTag() const {
  // Before the view has loaded there are no inputs, which counts as no field being edited.
  const auto edited = inputs_ ? inputs_->editedEnd() : std::nullopt;
  if (!edited) return 0;
  return *edited == End::Start ? kStartField : kEndField;
}

// --- The ends ---

void RoadWayPage::show(End end, const std::string& text) {
  // Callers pass the result of a setter on ends_ as the text, so the end is already up to date
  // when the star is read from it below.
  auto field = this->field(end == End::Start);
  field->resignFirstResponder();
  field->setText(text);
  checkIsFavouriteStation(end == End::Start);
}

void RoadWayPage::setPoiToField(End end, const StationRecord& station) { show(end, ends_.setStation(end, station)); }

void RoadWayPage::setPoinOnMap(End end, const mapkit::PoiInfo& place) {
  show(end, ends_.setPlace(end, {.name = place.name, .memo = place.address, .point = place.pt}));
}

void RoadWayPage::setPoiToField(const mapkit::Annotation& annotation) {
  // The annotation does not say which end it is for, so the end is the one the point sheet was
  // last opened for.
  const End end = inputs_->sheetEnd();
  show(end, ends_.setPlace(
                end, {.name = annotation.title(), .memo = annotation.subtitle(), .point = annotation.coordinate()}));
}

void RoadWayPage::checkIsFavouriteStation(bool isStart) {
  const auto& button = isStart ? startStar_ : endStar_;
  if (!button) return;
  // The answer has three states: no value hides the star, false shows the gray one and true the
  // red one. Testing the optional and testing its value are therefore different questions.
  const auto favourite = ends_.favouriteState(TripEnds::endOf(isStart));
  button->setHidden(!favourite);
  if (favourite) button->setImage(ui::Image::named(*favourite ? "favorites_red.png" : "favorites_gray.png"));
}

void RoadWayPage::refreshStars() {
  checkIsFavouriteStation(true);
  checkIsFavouriteStation(false);
}

// --- Buttons ---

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
  const bool saved = ends_.toggleFavourite(TripEnds::endOf(isStart));
  // Both stars are redrawn, not just the pressed one, because the two ends may be the same
  // station.
  refreshStars();
  actions_.toast(saved ? PageActions::kFavouriteSaved : PageActions::kFavouriteRemoved);
}

// The texts and the ends are swapped together. Swapping only one of them would leave each field
// naming the other end's point, and the next query would work from mismatched pairs.
void RoadWayPage::swapEnds() {
  const std::string startText = startField_->text();
  startField_->setText(endField_->text());
  endField_->setText(startText);
  ends_.swap();
  refreshStars();
}

void RoadWayPage::query() {
  inputs_->dismissSuggestions();
  // The answer is one of three kinds: a text that must first be looked up, a refusal with its
  // toast, or a plan to open. The texts go along with the ends because a text may name no point
  // yet.
  const auto outcome = TripQuery::decide({.startText = startField_->text(),
                                          .endText = endField_->text(),
                                          .start = ends_.start(),
                                          .end = ends_.stop(),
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
  // std::get throws if the answer holds another kind, so a new kind needs its own branch above
  // this line.
  const auto& plan = std::get<TripQuery::Plan>(outcome);
  // A history entry is written only when the plan carries a name for it.
  if (plan.historyName) ends_.saveToHistory(*plan.historyName);
  actions_.push(plan.link);
}

// The search reports its result through the two callbacks, which name the end to fill and do
// nothing once the page is gone. After a result the rider has to query again, as neither callback
// starts one.
void RoadWayPage::openPointSearch(int number, const std::string& text) {
  auto search = SearchResult::make();
  search->setNumuber(number);
  search->setStationName(text);
  search->setEvents({.stationChosen = whilePageExists([](RoadWayPage& self, End end, const StationRecord& station) {
                       self.setPoiToField(end, station);
                     }),
                     .placeChosen = whilePageExists([](RoadWayPage& self, End end, const mapkit::PoiInfo& place) {
                       self.setPoinOnMap(end, place);
                     })});
  // Without a navigation controller nothing is pushed, and the search page is released on return.
  if (auto navigation = navigationController()) navigation->pushViewController(search, true);
}

void RoadWayPage::endEditing() {
  startField_->resignFirstResponder();
  endField_->resignFirstResponder();
}

// --- The lower lists ---

void RoadWayPage::tabBtn_Pressed(ui::Button& sender) { tabs_.select(sender.tag()); }

void RoadWayPage::showFavouriteList() { tabs_.show(ListTabStrip::List::Favourites); }

void RoadWayPage::showHistoryList() { tabs_.show(ListTabStrip::List::History); }

void RoadWayPage::showAdvertiseList() { tabs_.show(ListTabStrip::List::Advertise); }

void RoadWayPage::loadFavouriteData() {
  // The records are replaced before the table reloads, because numberOfRows() and cellForRow()
  // read them during the reload.
  aryFavorite_ = FavouritesAndHistories::getFavouriteRoadWayPlan();
  tableViewFavourite()->reloadData();
}

void RoadWayPage::loadHistoryData() {
  aryHistory_ = FavouritesAndHistories::getRoadWayHistory();
  tableViewHistory()->reloadData();
}

int RoadWayPage::numberOfRows(ui::TableView& table, int) {
  // listOf() gives no value for a table that is not one of the lists. Such a table matches neither
  // comparison and gets no rows.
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
  // The row is checked against the records, so a tap on a row they no longer hold is ignored.
  if (list == ListTabStrip::List::History && row < aryHistory_.size())
    fillFromHistory(aryHistory_[row]);
  else if (list == ListTabStrip::List::Favourites && row < aryFavorite_.size())
    openSavedPlan(aryFavorite_[row]);
}

void RoadWayPage::openSavedPlan(const RoadWayPlanRecord& plan) {
  actions_.push(BusroutesPageDetailLink::ofSavedPlan(plan));
}

void RoadWayPage::fillFromHistory(const RoadWayHistoryRecord& entry) {
  // The ends are filled first and the fields then copy their names, so that the two agree. The
  // plan is opened straight from the ends, without query(), so reopening a trip from the history
  // does not save it there again. If no plan can be made from them, the form stays filled and a
  // toast says so.
  ends_.setFromHistory(entry);
  startField_->setText(ends_.start().stationName());
  endField_->setText(ends_.stop().stationName());
  refreshStars();
  if (auto plan = TripQuery::planBetween(ends_.start(), ends_.stop()))
    actions_.push(*plan);
  else
    actions_.toast(TripQuery::kNoCoordinates);
}

void RoadWayPage::btnDelete_OnClicked(ui::Button& sender) {
  const auto deleted = ListTabStrip::deletedRow(sender.tag());
  // A tag that stands for no row is ignored.
  if (!deleted) return;
  deleteRow(deleted->list == ListTabStrip::List::History ? *tableViewHistory() : *tableViewFavourite(), deleted->row);
}

// The stored record goes first, then the page's copy, then the table row. The table must come
// last: its row count comes from the copy, which has to be one shorter by then. If no record
// matches, the early return leaves the table untouched.
void RoadWayPage::deleteRow(ui::TableView& table, int row) {
  if (row < 0) return;
  const auto index = static_cast<std::size_t>(row);
  const auto list = tabs_.listOf(table);
  if (list == ListTabStrip::List::History && index < aryHistory_.size()) {
    // History is deleted by position, a favourite by its name and detail text.
    aryHistory_ = FavouritesAndHistories::deleteRoadWayHistory(row);
  } else if (list == ListTabStrip::List::Favourites && index < aryFavorite_.size()) {
    // This reference points into the vector that the next statement replaces, so it must not be
    // used after that.
    const RoadWayPlanRecord& plan = aryFavorite_[index];
    aryFavorite_ = FavouritesAndHistories::deleteFavouriteRoadWayPlan(plan.name(), plan.detailText());
  } else {
    return;
  }
  table.deleteRows({{0, row}}, ui::TableView::RowAnimation::Fade);
}
