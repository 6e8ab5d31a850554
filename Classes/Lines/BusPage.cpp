/*
 * Runs the query page for lines, stations or vehicles, with one mode choosing the field's
 * settings, the completion source and the two stored lists. Typed text leads to completion rows:
 * lines are matched on the device at once, while stations and vehicles are asked from the service
 * and their replies checked against the field. Both tables share this object as their data source,
 * so each table callback first finds out which list it serves. Delete buttons and clearing alerts
 * carry their target in a tag, which the handlers read back.
 */
#include "BusPage.h"

#include "BusCompletionListView.h"
#include "Console.h"
#include "FavouritesAndHistories.h"
#include "NavigationBars.h"
#include "PageRegistry.h"
#include "PublicMethod.h"
#include "ScannedStationCode.h"
#include "VoiceInputDialog.h"
#include "scanner/ScannerScreen.h"
#include "ui/AlertView.h"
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
constexpr const char* kVehicleTitle = "车辆查询";
constexpr const char* kStationResultsTitle = "相关站点";
constexpr double kFooterHeight = 40;

// The text without leading and trailing spaces and tabs.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // Both positions are inclusive, hence the + 1: two spaces, "12" and a space give first 2 and
  // last 3, so the length is 2.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::shared_ptr<ui::Button> imageButton(ui::Rect frame, int tag, const std::string& image) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setTag(tag);
  button->setImage(ui::Image::named(image));
  return button;
}

}  // namespace

std::shared_ptr<ui::ViewController> BusPage::make(const BusPageLink& link) {
  auto page = std::make_shared<BusPage>();
  // The mode has to be set before the view loads, because viewDidLoad fills the controls and shows
  // the favourites from it.
  page->setXianLuOrZhanDian(link.XianLuOrZhanDian);
  return page;
}

BusPage::BusPage() : NewsTickerHost(static_cast<ui::ViewController&>(*this)) {}

void BusPage::setXianLuOrZhanDian(long long mode) {
  // Mode, completion and both lists are replaced together, so that rows of one kind are not opened
  // or stored as another. The controls already on screen are not touched; initWindow() does that.
  mode_ = BusQueryMode::of(mode);
  completion_ = BusCompletion(mode_.kind);
  aryFavourite_ = BusStoredList(mode_.kind, BusStoredList::Kind::Favourites);
  aryHistory_ = BusStoredList(mode_.kind, BusStoredList::Kind::History);
}

// --- Building and life cycle ---

void BusPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  followPage();
  addLocator();
  addSearchBar();
  // The city's ads are loaded but never shown: no tab of this page shows them.
  tabs_.build(*this, weakSelf(this), &BusPage::tabBtnPressed,
              {.favourites = [this] { loadFavouriteData(); }, .history = [this] { loadHistoryData(); }});

  auto backgroundTap = std::make_shared<ui::TapGestureRecognizer>();
  // The recogniser belongs to the page's own view, so the action holds the page weakly; a strong
  // pointer would keep the two alive through each other.
  backgroundTap->addAction([page = weakSelf(this)](ui::GestureRecognizer&) {
    if (auto self = page.lock()) {
      self->removeAutoList();
      self->hideKeyboard();
    }
  });
  view()->addGestureRecognizer(backgroundTap);

  // Needs the field and both right-hand buttons, so it must follow addSearchBar(). Showing a list
  // in turn needs the tabs built above.
  initWindow();
  showFavouriteList();
}

// The locator keeps the rider's last known position while the page lives;
// its view lies under every control and shows nothing.
void BusPage::addLocator() {
  locator_ = PageRegistry::shared().make(MapLocationViewControllerLink{});
  // Index 0 puts the view at the bottom, so it covers none of the controls. The registry may give
  // no locator, and the page works without one.
  if (locator_) view()->insertSubview(locator_->view(), 0);
}

void BusPage::addSearchBar() {
  fieldBackground_ = std::make_shared<ui::ImageView>(ui::Rect{10, 10, 300, 30});
  fieldBackground_->setTag(kFieldBackground);
  fieldBackground_->setImage(ui::Image::named("input_bg.png"));
  view()->addSubview(fieldBackground_);

  // The field runs from x 40 to 280, which leaves 30 points of the 300-wide background at each end
  // for a button.
  field_ = std::make_shared<ui::TextField>(ui::Rect{40, 10, 240, 30});
  field_->setTag(kSearchField);
  field_->setFont(ui::Font::system(16));
  field_->setBackgroundColor(ui::Color::clearColor());
  field_->setReturnKeyType(ui::TextField::ReturnKey::Done);
  field_->setDelegate(weakSelf(static_cast<ui::TextFieldDelegate*>(this)));
  view()->addSubview(field_);

  // Search and QR buttons start in the same place; initWindow() moves the search button to the
  // mode's x and shows the QR button only in modes that use it.
  searchButton_ = imageButton({280, 10, 30, 30}, kSearchButton, "search");
  searchButton_->addTarget(weakSelf(this), &BusPage::btnSearch_Pressed);
  view()->addSubview(searchButton_);
  auto voice = imageButton({10, 10, 30, 30}, kVoiceButton, "voice_btn.png");
  voice->addTarget(weakSelf(this), &BusPage::goVoice);
  view()->addSubview(voice);
  qrButton_ = imageButton({280, 10, 30, 30}, kQRButton, "erweima.png");
  qrButton_->setHidden(true);
  qrButton_->addTarget(weakSelf(this), &BusPage::erweimaPressed);
  view()->addSubview(qrButton_);
}

void BusPage::initWindow() {
  NavigationBars::setNavTitleBar(*this, mode_.title);
  setTitle(mode_.title);
  qrButton_->setHidden(!mode_.showsQRButton);
  // Only x depends on the mode; y is taken from the present frame, so the button stays level with
  // the field.
  searchButton_->setFrame({mode_.searchButtonX, searchButton_->frame().y(), 30, 30});
  field_->setPlaceholder(mode_.placeholder);
  field_->setText(mode_.fieldText);
  field_->setKeyboardType(mode_.numbersKeyboard ? ui::TextField::KeyboardType::NumberPad
                                                : ui::TextField::KeyboardType::Default);
  hideKeyboard();
}

void BusPage::viewWillAppear(bool animated) {
  FramedPage::viewWillAppear(animated);
  if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
  // The guard keeps a second appearance without a disappearance between from registering twice,
  // which would run completion twice for each key. Passing the field limits the observer to this
  // field's changes.
  if (!textObserver_) {
    textObserver_ = ui::NotificationCenter::defaultCenter().addObserver(
        weakSelf(static_cast<ui::ViewController*>(this)), ui::TextField::kTextDidChangeNotification,
        [this](const ui::NotificationCenter::Notification&) { textFieldChange(field_->text()); }, field_.get());
  }
  hideKeyboard();
  tabs_.reloadShown();
}

void BusPage::viewWillDisappear(bool animated) {
  FramedPage::viewWillDisappear(animated);
  if (textObserver_) ui::NotificationCenter::defaultCenter().removeObserver(*textObserver_);
  // Emptying the handle is what lets the next viewWillAppear register again; without it completion
  // would stay dead after the first return to the page.
  textObserver_.reset();
}

std::vector<std::shared_ptr<ui::ViewController>> BusPage::embeddedChildren() const {
  // The locator is missing before addLocator() runs and when the registry gave none, so callers
  // get an empty list rather than a null entry.
  if (!locator_) return {};
  return {locator_};
}

std::vector<std::shared_ptr<ui::ViewController>> BusPage::allChildren() const {
  std::vector<std::shared_ptr<ui::ViewController>> children = embeddedChildren();
  // The advertiser is left out of embeddedChildren() and is added here only once the tabs have
  // one.
  if (tabs_.advertiser()) children.push_back(tabs_.advertiser());
  return children;
}

void BusPage::hideKeyboard() {
  // The field is created in viewDidLoad, so a call before that does nothing.
  if (field_) field_->resignFirstResponder();
}

// --- Search ---

void BusPage::btnSearch_Pressed() {
  const std::string text = trimmed(field_->text());
  // A text of spaces and tabs alone counts as empty here, because trimming comes first.
  if (text.empty()) {
    actions_.toast(mode_.emptySearchToast);
    return;
  }
  hideKeyboard();
  switch (mode_.kind) {
    // The typed text goes out as both title and RouteID, whereas a tapped completion row passes
    // the id from the stored reply.
    case BusQueryMode::Line: actions_.push(EachBusListPageLink{.title = text, .RouteID = text}); break;
    case BusQueryMode::Station:
      actions_.push(EachBusByZhanDianPageLink{.title = kStationResultsTitle, .Keyword = text});
      break;
    case BusQueryMode::Vehicle:
      actions_.push(EachBusInfoLink{.title = kVehicleTitle, .idString = text});
      // Tapping a vehicle row leaves the history alone, so this is the place where the page
      // records a vehicle search.
      FavouritesAndHistories::saveBusHistory(text);
      break;
  }
}

// --- Completion ---

void BusPage::textFieldChange(const std::string& text) {
  // An emptied field also drops the pending question, so a late reply cannot bring the list back.
  if (text.empty()) {
    removeAutoList();
    return;
  }
  switch (mode_.kind) {
    case BusQueryMode::Line: shaiXuanBus(text); break;
    case BusQueryMode::Station: shaiXuanZhanDian(text); break;
    case BusQueryMode::Vehicle: shaiXuanCheLiang(text); break;
  }
}

void BusPage::shaiXuanBus(const std::string& text) {
  auto lines = BusCompletion::matchLines(text);
  // Without the all-lines reply there is nothing to offer.
  if (!lines) {
    removeAutoList();
    return;
  }
  // An empty vector still comes here: the list then shows the placeholder row, unlike station and
  // vehicle texts, which hide the list when nothing matches.
  initAutoList(std::move(*lines));
}

void BusPage::shaiXuanZhanDian(const std::string& text) { requestCompletion(text); }

void BusPage::shaiXuanCheLiang(const std::string& text) { requestCompletion(text); }

// In the background, so that the next key shows at once; the rows change
// only for the reply to the text the field holds.
void BusPage::requestCompletion(const std::string& text) {
  const std::string url = completion_.requestUrl(text);
  platform::Console::log(url);
  // The text is noted before sending so that the reply can be checked against it. If "1" and then
  // "12" are typed, the reply to "1" is no longer the answer wanted and is dropped, even if it
  // arrives last.
  typed_.ask(field_, text);
  requests_.send(PageRequests::Request(url).timeout(kCompletionTimeout).silent(), [this, text](const Json& reply) {
    if (typed_.isAnsweredBy(text)) completionArrived(reply);
  });
}

void BusPage::completionArrived(const Json& reply) {
  auto rows = completion_.rowsOfReply(reply);
  // Nothing matches this text: no row of an earlier text may stay.
  if (rows.empty()) {
    aryAutoList_.clear();
    // Hides without forgetting the text, unlike removeAutoList(): the question has been answered,
    // not given up.
    hideAutoList();
    return;
  }
  initAutoList(std::move(rows));
}

void BusPage::initAutoList(std::vector<BusCompletion::Row> rows) {
  // The rows are kept because a tap reports only an index; they must be the same rows, in the same
  // order, as the titles shown below.
  aryAutoList_ = std::move(rows);
  // One list view is made on first need and reused; it is added again only after it has been taken
  // off the page.
  if (!autoList_) autoList_ = std::make_shared<BusCompletionListView>();
  if (!autoList_->superview()) view()->addSubview(autoList_);
  // The list starts right under the field's background: y 10 plus height 30 gives 40.
  const ui::Point origin{10, fieldBackground_->frame().maxY()};
  autoList_->showRows(BusCompletion::titlesShown(aryAutoList_), origin, [page = weakSelf(this)](int index) {
    if (auto self = page.lock()) self->gongjiaobtn(index);
  });
}

// The rider is done with the list; a reply still on its way is too.
void BusPage::removeAutoList() {
  // Forgetting comes with hiding; if the list were merely hidden, a reply still under way would
  // open it again.
  typed_.forget();
  hideAutoList();
}

void BusPage::hideAutoList() {
  if (autoList_ && autoList_->superview()) autoList_->removeFromSuperview();
}

void BusPage::gongjiaobtn(int index) {
  // While the placeholder is shown there are no rows behind it, so a tap on index 0 ends here and
  // the list stays open.
  if (aryAutoList_.empty() || index < 0 || index >= static_cast<int>(aryAutoList_.size())) return;
  const auto link = completion_.open(aryAutoList_[static_cast<std::size_t>(index)]);
  if (!link) return;
  // By now open() has written any history for the row. The list, the keyboard and the text are
  // then cleared, so the rider comes back to an empty field.
  actions_.push(*link);
  removeAutoList();
  hideKeyboard();
  field_->setText("");
}

bool BusPage::textFieldShouldReturn(ui::TextField&) {
  removeAutoList();
  hideKeyboard();
  return true;
}

// --- Tabs and lists ---

void BusPage::tabBtnPressed(ui::Button& sender) { tabs_.select(sender.tag()); }

void BusPage::showFavouriteList() { tabs_.show(ListTabStrip::List::Favourites); }

void BusPage::showHistoryList() { tabs_.show(ListTabStrip::List::History); }

void BusPage::showAdvertiseList() { tabs_.show(ListTabStrip::List::Advertise); }

void BusPage::loadFavouriteData() {
  // The table asks for its row count from this list, so loading must come before reloadData().
  aryFavourite_.load();
  tableViewFavourite()->reloadData();
}

void BusPage::loadHistoryData() {
  // Same order as for the favourites: the stored rows first, then the table that reads them.
  aryHistory_.load();
  tableViewHistory()->reloadData();
}

ListTabStrip::List BusPage::whichList(const ui::TableView& table) const {
  // A table the tabs do not know is treated as the favourites, so the callbacks have a list to
  // work with in every case.
  return tabs_.listOf(table).value_or(ListTabStrip::List::Favourites);
}

int BusPage::numberOfRows(ui::TableView& table, int) {
  return static_cast<int>(listOf(whichList(table)).rows().size());
}

std::shared_ptr<ui::TableViewCell> BusPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<BusShouCangCell>(kCellIdentifier);
  if (!cell) cell = std::make_shared<BusShouCangCell>(ui::TableViewCell::Style::Default, kCellIdentifier);
  const ListTabStrip::List list = whichList(table);
  const auto& rows = listOf(list).rows();
  // An index outside the list gets the cell back unfilled instead of reading past the end of the
  // vector.
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows.size())) return cell;
  const BusStoredList::Row& row = rows[static_cast<std::size_t>(indexPath.row)];
  cell->setTitle(row.title);
  // Set both ways, because a reused cell still has the button state of the row it showed before.
  cell->btn()->setHidden(!row.deletable);
  // The tag packs list and row into one number, since the button is all that btnDelete_OnClicked()
  // receives.
  if (row.deletable)
    cell->setDelegate(weakSelf(static_cast<BusShouCangCellDelegate*>(this)),
                      ListTabStrip::deleteTag(list, indexPath.row));
  return cell;
}

std::optional<double> BusPage::heightForFooter(ui::TableView& table, int) {
  // An empty list has no clear-all button, so its height is 0 here and viewForFooter() gives no
  // view; the two conditions must stay the same.
  return listOf(whichList(table)).empty() ? 0 : kFooterHeight;
}

std::shared_ptr<ui::View> BusPage::viewForFooter(ui::TableView& table, int) {
  const ListTabStrip::List list = whichList(table);
  if (listOf(list).empty()) return nullptr;
  auto clear = std::make_shared<ui::Button>(ui::Rect{0, 0, ui::Window::kScreenWidth, kFooterHeight});
  clear->setTitle(kClearAllTitle);
  clear->setTitleColor(ui::Color::whiteColor());
  clear->setBackgroundColor(ui::Color::redColor());
  // The list is settled when the footer is built, so each table's button leads to its own alert.
  clear->addTarget(weakSelf(this), list == ListTabStrip::List::History ? &BusPage::deleteAllHistoryAlert
                                                                       : &BusPage::deleteAllFavouriteAlert);
  return clear;
}

void BusPage::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  // Deselecting first takes the highlight off even when the index turns out to be outside the
  // list.
  table.deselectRow(indexPath, true);
  const auto& rows = listOf(whichList(table)).rows();
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows.size())) return;
  actions_.push(rows[static_cast<std::size_t>(indexPath.row)].opens);
}

void BusPage::btnDelete_OnClicked(ui::Button& sender) {
  // A tag that does not decode to a list and a row is ignored.
  if (const auto deleted = ListTabStrip::deletedRow(sender.tag())) deleteTableRow(listOf(deleted->list), deleted->row);
}

void BusPage::deleteTableRow(BusStoredList& list, int row) {
  // Checked before the cast: -1 as a std::size_t would become a huge index.
  if (row < 0) return;
  // The reload after this is needed for more than the look: the tags hold row numbers, so once row
  // 1 is gone the old row 2 must be given tag row 1, or its button would delete the wrong entry.
  list.remove(static_cast<std::size_t>(row));
  (&list == &aryHistory_ ? tableViewHistory() : tableViewFavourite())->reloadData();
}

void BusPage::deleteAllFavouriteAlert() { askToClear(kClearFavouritesAlert); }

void BusPage::deleteAllHistoryAlert() { askToClear(kClearHistoryAlert); }

void BusPage::askToClear(int alertTag) {
  // Both questions use the same words, so the tag set below is what tells the answer's handler
  // which list to clear.
  auto alert = ui::AlertView::make("提示", "您确定要清空所有记录吗？",
                                   weakSelf(static_cast<ui::AlertViewDelegate*>(this)), "取消", {"确定"});
  alert->setTag(alertTag);
  alert->show();
}

void BusPage::clickedButtonAtIndex(ui::AlertView& alert, int index) {
  // Index 1 is the confirming button, which follows the cancel button; any other answer leaves the
  // lists as they are.
  if (index != 1) return;
  if (alert.tag() == kClearFavouritesAlert) {
    // The list is emptied before its table reloads, so the reload finds no rows and drops the
    // footer too.
    aryFavourite_.clear();
    tableViewFavourite()->reloadData();
  } else if (alert.tag() == kClearHistoryAlert) {
    aryHistory_.clear();
    tableViewHistory()->reloadData();
  }
}

// --- Voice ---

void BusPage::goVoice() {
  // The page keeps the dialog and passes itself as a weak delegate, so the two do not hold each
  // other alive. The outcome arrives in onEndWithViews().
  recognizer_ = VoiceInputDialog::start(weakSelf(static_cast<voice::RecognizerDelegate*>(this)));
}

void BusPage::onEndWithViews(voice::RecognizerDialog&, const voice::RecognitionResults& results) {
  if (!field_) return;
  const std::string text = VoiceInputDialog::recognisedText(results);
  // An empty result still replaces what was typed, and then stops before completion, which expects
  // a text.
  field_->setText(text);
  if (text.empty()) return;
  // A spoken vehicle text is only put in the field; no completion is asked for it from here.
  if (mode_.kind == BusQueryMode::Line)
    shaiXuanBus(text);
  else if (mode_.kind == BusQueryMode::Station)
    shaiXuanZhanDian(text);
}

// --- QR scan ---

void BusPage::erweimaPressed() {
  PublicMethod::setObject(Json("1"), kFromIndexKey);
  scanner_ = scanner::ScannerScreen::make();
  // The scanner gets a weak reference while the page holds the scanner; a finished scan comes back
  // through didScanResult() and a cancelled one through didCancel().
  scanner_->setDelegate(weakSelf(static_cast<scanner::ScannerDelegate*>(this)));
  scanner_->present(true);
}

void BusPage::didScanResult(scanner::ScannerScreen& screen, const std::string& text) {
  platform::Console::log(text);
  // The scanner is told to leave first, whatever the text holds, so both the toast and the next
  // page follow its dismissal.
  screen.dismiss(true);
  // A text that names no station would only make a request the service
  // cannot answer: say so here instead.
  const auto stationId = ScannedStationCode::stationID(text);
  if (!stationId) {
    actions_.toast(kNoSuchStation);
    return;
  }
  // The scan yields just an id, so the link carries no title, whereas a tapped station row passes
  // the name as well.
  actions_.push(EveryBusInZhanDianPageLink{.StationID = *stationId});
}

void BusPage::didCancel(scanner::ScannerScreen& screen) { screen.dismiss(true); }
