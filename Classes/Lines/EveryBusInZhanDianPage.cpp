#include "EveryBusInZhanDianPage.h"

#include "ArrivalReminderLauncher.h"
#include "BeijingTime.h"
#include "BusServiceUrls.h"
#include "DZTXDetailView.h"
#include "DZZPSectionHeaderView.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "NoVehicleNotice.h"
#include "PublicMethod.h"
#include "RealtimeRefreshInterval.h"
#include "StationFavourite.h"
#include "StationOpenSection.h"
#include "ui/RadialMenu.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

constexpr const char* kNoLinesToast = "暂无该站点公交信息";
constexpr const char* kRowCellIdentifier = "DZTXDetailCell";
constexpr double kBarsHeight = 64;

}  // namespace

std::shared_ptr<ui::ViewController> EveryBusInZhanDianPage::make(const EveryBusInZhanDianPageLink& link) {
  auto page = std::make_shared<EveryBusInZhanDianPage>();
  page->setStationID(link.StationID);
  if (!link.title.empty()) page->setTitle(link.title);
  return page;
}

// --- Building and life cycle ---

void EveryBusInZhanDianPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, "");

  table_ = ListTables::clearFor(ui::Rect{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight},
                                weakSelf(this));
  view()->addSubview(table_);

  goSet();
  StationOpenSection::clear();
  getStationInfo();
  requestStationLines(std::nullopt);
}

// --- Requests ---

void EveryBusInZhanDianPage::getStationInfo() {
  using Request = PageRequests::Request;
  requests_.send(Request(BusServiceUrls::Query_StaByStationCode(stationID_))
                     .timeout(kStationTimeout)
                     .expects(PageRequests::Expects::Object),
                 [this](const Json& reply) { stationRecordArrived(reply); });
}

void EveryBusInZhanDianPage::shuaXin(int section) {
  // The request it replaces is not cancelled: every request delivers.
  requestStationLines(section);
}

void EveryBusInZhanDianPage::requestStationLines(std::optional<int> section) {
  // A reply opens the section it was asked for, unless the rider has
  // opened or closed one since.
  const int choice = choices_;
  requests_.sendKeepingText(
      PageRequests::Request(BusServiceUrls::Query_ByStationID(stationID_))
          .timeout(kListTimeout)
          .showsOverlay()
          .silent(),
      [this, section, choice](const Json& reply, const std::string& text) {
        stationLinesArrived(reply, text, choice == choices_ ? section : sections_.openSection());
      },
      [this] { stationLinesFailed(); });
}

void EveryBusInZhanDianPage::stationRecordArrived(const Json& reply) {
  auto record = StationRecord::fromCodeReply(reply);
  // A record that does not name the station would blank the name the list
  // reply gave.
  if (!record || record->StationID.empty() || record->StationName.value.empty()) return;
  stationName_ = record->StationName.value;
  stationMemo_ = record->StationMemo.value;
  dictStation_ = std::move(record);
}

void EveryBusInZhanDianPage::stationLinesArrived(const Json& reply, const std::string& text,
                                                 std::optional<int> section) {
  auto entries = StationRouteRecord::listFrom(reply);
  listFailing_ = false;
  retry_.stop();
  failureNote_.hide();
  if (entries.empty()) {
    actions_.toast(kNoLinesToast);
    return;
  }
  stationName_ = entries.front().StationName;
  setTitle(stationName_);
  sections_ = StationSections::build(std::move(entries), section);
  // The open row's own request would ask for this very reply again: its
  // row is answered from it, and the reply is kept as the row's.
  if (sections_.openSection()) PublicMethod::setObject(Json(text), kRowReplyKey);
  table_->reloadData();
}

// The rider hears of a failure once; the loads that fail after it, until
// one answers, say nothing more. With no lines to show, the failure stays
// written where they would be.
void EveryBusInZhanDianPage::stationLinesFailed() {
  if (!listFailing_) actions_.toast(PageRequests::kNetworkToast);
  listFailing_ = true;
  if (!sections_.all().empty()) return;
  failureNote_.show(*table_, PageRequests::kNetworkToast);
  if (retry_.isRunning()) return;
  auto page = weakSelf(this);
  retry_.start(RealtimeRefreshInterval::seconds(), [page] {
    if (auto self = page.lock()) self->requestStationLines(std::nullopt);
  });
}

// --- Sections ---

std::shared_ptr<ui::View> EveryBusInZhanDianPage::viewForHeader(ui::TableView& table, int section) {
  if (!sections_.contains(section)) return nullptr;
  const StationSection& model = sections_[section];
  auto header = DZZPSectionHeaderView::dequeueOrMake(table, {0, 0, table.frame().width(), kHeaderHeight});
  header->show(model.m_strName, section, model.opened, weakSelf(static_cast<DZZPSectionHeaderViewDelegate*>(this)),
               model.record.RouteName);
  return header;
}

void EveryBusInZhanDianPage::sectionHeaderViewSectionOpened(DZZPSectionHeaderView& header, int section) {
  if (!sections_.contains(section)) return;
  ++choices_;
  sections_.open(*table_, header, section, [this](int open) { requestOpenRow(open); });
  StationOpenSection::store(section);
  refreshSectionThread(section);
}

void EveryBusInZhanDianPage::sectionHeaderViewSectionClosed(DZZPSectionHeaderView&, int section) {
  StationOpenSection::clear();
  refresh_.sectionClosed();
  ++choices_;
  sections_.close(*table_, section);
}

void EveryBusInZhanDianPage::refreshSectionThread(int section) {
  auto page = weakSelf(this);
  refresh_.start(section, [page](int open) {
    if (auto self = page.lock()) self->shuaXin(open);
  });
}

// --- The open row ---

// Layout only reads what the row's last reply left.
std::optional<double> EveryBusInZhanDianPage::heightForRow(ui::TableView&, ui::IndexPath indexPath) {
  return openRowHeight(indexPath.section);
}

double EveryBusInZhanDianPage::openRowHeight(int section) const {
  if (!sections_.contains(section) || !sections_[section].row.entry()) return DZTXDetailView::kShortHeight;
  return DZTXDetailView::heightFor(*sections_[section].row.entry());
}

// Asks for the station's lines again, blocking, for the open section's row.
void EveryBusInZhanDianPage::requestOpenRow(int section) {
  requests_.sendKeepingText(
      PageRequests::Request(BusServiceUrls::Query_ByStationID(stationID_)).timeout(kRowTimeout).blocking().silent(),
      [this, section](const Json& reply, const std::string& text) { rowLinesArrived(section, reply, text); },
      [this, section] { rowLinesFailed(section); });
}

// The row shows its own line's entry of the reply, kept as the text it came as.
void EveryBusInZhanDianPage::rowLinesArrived(int section, const Json& reply, const std::string& text) {
  PublicMethod::setObject(Json(text), kRowReplyKey);
  if (!sections_.contains(section)) return;
  StationSection& open = sections_[section];
  open.row.answer(StationSections::entryFor(open, StationRouteRecord::listFrom(reply)));
}

// A failure is no answer: the row keeps the last good entry of its line,
// the one it shows already or else the one the list came with.
void EveryBusInZhanDianPage::rowLinesFailed(int section) {
  PublicMethod::removeObjectForKey(kRowReplyKey);
  if (!sections_.contains(section)) return;
  StationSection& open = sections_[section];
  if (!open.row.entry()) open.row.answer(open.record);
}

// Without an entry of its own the row goes by the departures its line was
// listed with.
std::string EveryBusInZhanDianPage::noVehicleText(const StationSection& section) const {
  const auto& entry = section.row.entry();
  const std::string& shiftInfo = entry ? entry->FirtLastShiftInfo : section.record.FirtLastShiftInfo;
  return NoVehicleNotice::forRow(shiftInfo, false, BeijingTime::serviceSecondOfDay());
}

std::shared_ptr<ui::TableViewCell> EveryBusInZhanDianPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kRowCellIdentifier);
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Default, kRowCellIdentifier);
  cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
  auto detail = detailViewOf(*cell);
  detail->setFrame({0, 0, ui::Window::kScreenWidth, openRowHeight(indexPath.section)});
  detail->setDelegate(weakSelf(static_cast<DZTXDetailViewDelegate*>(this)));
  if (!sections_.contains(indexPath.section)) {
    detail->setview(std::nullopt, indexPath.section);
    return cell;
  }
  const StationSection& section = sections_[indexPath.section];
  detail->setLine(section.record);
  detail->setNoVehicleText(noVehicleText(section));
  detail->setview(section.row.entry(), indexPath.section);
  return cell;
}

// A reused row keeps its detail view, which the row's entry then sets
// afresh; anything else the row held goes.
std::shared_ptr<DZTXDetailView> EveryBusInZhanDianPage::detailViewOf(ui::TableViewCell& cell) {
  const auto& held = cell.contentView()->subviews();
  if (held.size() == 1) {
    if (auto detail = std::dynamic_pointer_cast<DZTXDetailView>(held.front())) return detail;
  }
  cell.contentView()->removeAllSubviews();
  auto detail = std::make_shared<DZTXDetailView>();
  cell.contentView()->addSubview(detail);
  return detail;
}

void EveryBusInZhanDianPage::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
}

// --- Actions of the open row ---

void EveryBusInZhanDianPage::daoZhanTiXing(const std::string& routeId, const std::string& routeName,
                                           const std::string& station) {
  ArrivalReminderLauncher::openReminder(routeId, routeName, station, weakSelf(static_cast<SXViewDelegate*>(this)));
}

void EveryBusInZhanDianPage::ChaKanXianLu(const std::string& routeId, const std::string& showTitle,
                                          const std::string& showId, const std::string& title) {
  actions_.push(EachBusListPageLink{.ShowTitle = showTitle, .Showid = showId, .title = title, .RouteID = routeId});
}

// --- Popup menu ---

void EveryBusInZhanDianPage::goSet() {
  actions_.addPopupMenu({
      actions_.pageEntry("站点公告", "lineannouncement_btn.png",
                         [this] { return PageLink{ZiXunXinXiLink{.RouteID = "", .StationID = stationID_}}; }),
      actions_.shareEntry([this] { return shareText(); }),
      actions_.favouriteEntry(StationFavourite::isFavourite(stationID_), [this] { return saveFavourite(); }),
      actions_.feedbackEntry([this] { return stationName_ + "站点"; }),
  });
}

std::string EveryBusInZhanDianPage::shareText() const {
  return StationSections::shareText(stationName_, sections_.all());
}

bool EveryBusInZhanDianPage::saveFavourite() {
  const std::string name = StationFavourite::favouriteName(stationName_, stationMemo_);
  return StationFavourite::toggle(stationID_, name, favouriteStation());
}

// Kept under this page's StationID whatever the record says: the mark is
// looked up and taken off by it.
Json EveryBusInZhanDianPage::favouriteStation() const {
  std::string name = dictStation_ ? dictStation_->StationName.value : stationName_;
  if (name.empty()) name = title();
  return Json{{"StationID", stationID_}, {"StationName", name}};
}
