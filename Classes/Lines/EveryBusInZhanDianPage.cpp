#include "EveryBusInZhanDianPage.h"

#include <algorithm>
#include <cmath>

#include "ArrivalReminderLauncher.h"
#include "BeijingTime.h"
#include "BusServiceUrls.h"
#include "DZTXDetailView.h"
#include "DZZPSectionHeaderView.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "NoVehicleNotice.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "RealtimeRefreshInterval.h"
#include "RecordFields.h"
#include "StationFavourite.h"
#include "StationOpenSection.h"
#include "StationSections.h"
#include "ui/ActivityIndicator.h"
#include "ui/Application.h"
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

void EveryBusInZhanDianPage::shuaXin(const std::string& section) {
  // The request it replaces is not cancelled: every request delivers.
  requestStationLines(StationSections::sectionOfTag(section));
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
      [this, section, choice](Json reply, const std::string& text) {
        stationLinesArrived(std::move(reply), text, choice == choices_ ? section : sections_.openSection());
      },
      [this] { stationLinesFailed(); });
}

void EveryBusInZhanDianPage::stationRecordArrived(const Json& reply) {
  auto record = StationRecord::fromCodeReply(reply);
  // A record that does not name the station would blank the name the list
  // reply gave.
  if (!record || record->StationID.empty() || record->StationName.empty()) return;
  stationName_ = record->StationName;
  stationMemo_ = record->StationMemo;
  dictStation_ = std::move(record);
}

void EveryBusInZhanDianPage::stationLinesArrived(Json reply, const std::string& text, std::optional<int> section) {
  const auto entries = StationRouteRecord::listFrom(reply);
  listFailing_ = false;
  retry_.stop();
  if (entries.empty()) {
    actions_.toast(kNoLinesToast);
    return;
  }
  stationName_ = entries.front().StationName;
  setTitle(stationName_);
  sections_ = StationSections::build(std::move(reply), section);
  // The open row's own request would ask for this very reply again.
  if (const auto open = sections_.openSection())
    keepRowReply(text, StationSections::entryFor(sections_[*open], entries));
  table_->reloadData();
}

// The rider hears of a failure once; the loads that fail after it, until
// one answers, say nothing more.
void EveryBusInZhanDianPage::stationLinesFailed() {
  if (!listFailing_) actions_.toast(PageRequests::kNetworkToast);
  listFailing_ = true;
  if (!sections_.all().empty() || retry_.isRunning()) return;
  auto page = weakSelf(this);
  retry_.start(RealtimeRefreshInterval::seconds(), [page] {
    if (auto self = page.lock()) self->requestStationLines(std::nullopt);
  });
}

// --- Sections ---

std::shared_ptr<ui::View> EveryBusInZhanDianPage::viewForHeader(ui::TableView& table, int section) {
  if (!sections_.contains(section)) return nullptr;
  const QQList& model = sections_[section];
  auto header = DZZPSectionHeaderView::dequeueOrMake(table, {0, 0, table.frame().width(), kHeaderHeight});
  header->show(model.m_strName, section, model.opened, weakSelf(static_cast<DZZPSectionHeaderViewDelegate*>(this)),
               StationSections::routeName(model));
  return header;
}

void EveryBusInZhanDianPage::sectionHeaderViewSectionOpened(DZZPSectionHeaderView& header, int section) {
  if (!sections_.contains(section)) return;
  ++choices_;
  addhud(header);
  sections_.open(*table_, section, [this](int open) { requestOpenRow(open); });
  StationOpenSection::store(section);
  refreshSectionThread();
}

void EveryBusInZhanDianPage::sectionHeaderViewSectionClosed(DZZPSectionHeaderView&, int section) {
  StationOpenSection::clear();
  ++choices_;
  sections_.close(*table_, section);
}

// The section spinner, on the window beside the tapped header, shown until
// the open row is built.
void EveryBusInZhanDianPage::addhud(const DZZPSectionHeaderView& header) {
  auto window = ui::Application::shared().keyWindow();
  if (!window) return;
  auto spinner = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::White);
  spinner->setTag(ProgressHud::kTag);
  spinner->setCenter({10, std::floor(header.frameInWindow().y()) + 25});
  window->addSubview(spinner);
  spinner->startAnimating();
}

void EveryBusInZhanDianPage::refreshSectionThread() {
  auto page = weakSelf(this);
  refresh_.start([page](const std::string& section) {
    if (auto self = page.lock()) self->shuaXin(section);
  });
}

// --- The open row ---

// Layout only reads what the row's last reply left.
std::optional<double> EveryBusInZhanDianPage::heightForRow(ui::TableView&, ui::IndexPath) { return openRowHeight(); }

double EveryBusInZhanDianPage::openRowHeight() const {
  return openRowEntry_ ? DZTXDetailView::heightFor(*openRowEntry_) : DZTXDetailView::kShortHeight;
}

// Asks for the station's lines again, blocking, and keeps the entry of the
// open section's line for the row.
void EveryBusInZhanDianPage::requestOpenRow(int section) {
  requests_.sendKeepingText(
      PageRequests::Request(BusServiceUrls::Query_ByStationID(stationID_)).timeout(kRowTimeout).blocking().silent(),
      [this, section](const Json& reply, const std::string& text) {
        keepRowReply(text, sections_.contains(section)
                               ? StationSections::entryFor(sections_[section], StationRouteRecord::listFrom(reply))
                               : std::nullopt);
      },
      [this, section] { rowLinesFailed(section); });
}

// The reply is kept as the text it came as.
void EveryBusInZhanDianPage::keepRowReply(const std::string& text, std::optional<StationRouteRecord> entry) {
  PublicMethod::setObject(Json(text), kRowReplyKey);
  openRowEntry_ = std::move(entry);
}

// A failure is no answer: the row keeps the last good entry of its line,
// the one it shows already or else the one the list came with.
void EveryBusInZhanDianPage::rowLinesFailed(int section) {
  PublicMethod::removeObjectForKey(kRowReplyKey);
  if (!sections_.contains(section)) return;
  const QQList& model = sections_[section];
  const StationRouteRecord listed = StationRouteRecord::from(model.busInfoArray);
  if (openRowEntry_ && openRowEntry_->RouteID == listed.RouteID && openRowEntry_->EndStaInfo == listed.EndStaInfo)
    return;
  openRowEntry_ = listed;
}

// Without an entry of its own the row goes by the departures its line was
// listed with.
std::string EveryBusInZhanDianPage::noVehicleText(int section) const {
  const std::string shiftInfo = openRowEntry_
                                    ? openRowEntry_->FirtLastShiftInfo
                                    : RecordFields::text(sections_[section].busInfoArray, "FirtLastShiftInfo");
  return NoVehicleNotice::forRow(shiftInfo, false, BeijingTime::serviceSecondOfDay());
}

std::shared_ptr<ui::TableViewCell> EveryBusInZhanDianPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kRowCellIdentifier);
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Default, kRowCellIdentifier);
  cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
  auto detail = detailViewOf(*cell);
  detail->setFrame({0, 0, ui::Window::kScreenWidth, openRowHeight()});
  detail->setDelegate(weakSelf(static_cast<DZTXDetailViewDelegate*>(this)));
  if (sections_.contains(indexPath.section)) {
    detail->setLine(StationRouteRecord::from(sections_[indexPath.section].busInfoArray));
    detail->setNoVehicleText(noVehicleText(indexPath.section));
  }
  detail->setview(openRowEntry_, indexPath.section);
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
  std::string name = dictStation_ ? dictStation_->StationName : stationName_;
  if (name.empty()) name = title();
  return Json{{"StationID", stationID_}, {"StationName", name}};
}
