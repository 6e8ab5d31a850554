#include "EachBusListPage.h"

#include "BeijingTime.h"
#include "BusServiceUrls.h"
#include "FavouritesAndHistories.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "NoVehicleNotice.h"
#include "PublicMethod.h"
#include "QQSectionHeaderView.h"
#include "RealtimeRefreshInterval.h"
#include "RealtimeRouteRecord.h"
#include "StationRouteRecord.h"
#include "SubCateViewController.h"
#include "VehiclePhotoOverlay.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/RadialMenu.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

constexpr const char* kRowCellIdentifier = "cate_cell";
constexpr double kBarsHeight = 64;
constexpr double kTableTop = 89;
const ui::Color kTabGrey = ui::Color::rgb(120, 120, 120);
const ui::Color kInfoGrey = ui::Color::rgb(117, 117, 117);

std::shared_ptr<ui::Label> infoLabel(ui::Rect frame, int tag, const std::string& text) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setTag(tag);
  label->setText(text);
  label->setNumberOfLines(0);
  label->setFont(ui::Font::system(14));
  label->setTextColor(kInfoGrey);
  label->setBackgroundColor(ui::Color::clearColor());
  return label;
}

}  // namespace

std::shared_ptr<ui::ViewController> EachBusListPage::make(const EachBusListPageLink& link) {
  auto page = std::make_shared<EachBusListPage>();
  page->setRouteID(link.RouteID);
  page->setShowid(link.Showid);
  page->setSegmentID(link.SegmentID);
  page->setSegmentName(link.SegmentName);
  if (!link.title.empty()) page->setTitle(link.title);
  return page;
}

EachBusListPage::~EachBusListPage() = default;

// --- Building ---

void EachBusListPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, "");
  content_ =
      std::make_shared<ui::View>(ui::Rect{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight});
  content_->setBackgroundColor(ui::Color::clearColor());
  view()->addSubview(content_);
  addTabs(*content_);
  addTable(*content_);
  goSet();
  requestLine();
}

void EachBusListPage::addTabs(ui::View& content) {
  auto strip = std::make_shared<ui::View>(ui::Rect{10, 10, 300, 30});
  strip->setBackgroundColor(ui::Color::clearColor());
  underline_ = std::make_shared<ui::ImageView>(ui::Rect{0, 28, 150, 2});
  underline_->setTag(kUnderlineTag);
  underline_->setImage(ui::Image::named("btn_bg.png"));
  strip->addSubview(underline_);
  upTab_ = addTab(*strip, kUpTab, 0);
  downTab_ = addTab(*strip, kDownTab, 150);
  content.addSubview(strip);
  shiftLabel_ = infoLabel({15, 54, 200, 35}, kShiftLabel, "早班：");
  content.addSubview(shiftLabel_);
  priceLabel_ = infoLabel({220, 54, 100, 35}, kPriceLabel, "票价：");
  content.addSubview(priceLabel_);
}

std::shared_ptr<ui::Button> EachBusListPage::addTab(ui::View& strip, int tag, double x) {
  auto button = std::make_shared<ui::Button>(ui::Rect{x, 0, 150, 30});
  button->setTag(tag);
  button->setTitleColor(kTabGrey);
  button->setTitleFont(ui::Font::system(14));
  button->addTarget(weakSelf(this), &EachBusListPage::directionTapped);
  strip.addSubview(button);
  return button;
}

void EachBusListPage::addTable(ui::View& content) {
  table_ = ListTables::clearFor(ui::Rect{0, kTableTop, ui::Window::kScreenWidth, content.frame().height() - kTableTop},
                                weakSelf(this));
  content.addSubview(table_);
}

// --- The line ---

void EachBusListPage::requestLine() {
  requests_.sendKeepingText(
      PageRequests::Request(BusServiceUrls::Require_RouteStatData(routeID_))
          .timeout(kLineTimeout)
          .expects(PageRequests::Expects::Array)
          .showsOverlayThroughAnswer(),
      [this](const Json& reply, const std::string& text) { lineArrived(reply, text); }, [this] { lineFailed(); });
}

// The reply is kept as the text it came as. The page shows the line when
// its counts have come too, under the line request's overlay: until then
// the rider sees that overlay on an empty page, never a part of the list.
void EachBusListPage::lineArrived(const Json& reply, const std::string& text) {
  if (!acceptLine(reply)) {
    actions_.toast(kNoSuchLine);
    return;
  }
  PublicMethod::setObject(Json(text), kCacheKeyPrefix + routeID_);
  startRefresh();
  const auto choice = chooseDirection();
  shishishuaxin(OwnOverlay::No);
  showDirections();
  buildList(choice);
}

// The last good reply of this line, when there is one; no refresh follows
// a line that came only from the cache.
void EachBusListPage::lineFailed() {
  const Value cached = PublicMethod::getObjectForKey(kCacheKeyPrefix + routeID_);
  const Json reply = cached && cached->is_string() ? Json::parse(cached->get<std::string>(), nullptr, false) : Json();
  if (!reply.is_array() || reply.empty() || !acceptLine(reply)) {
    actions_.toast(kNoCache);
    return;
  }
  showDirections();
  buildList(chooseDirection());
}

bool EachBusListPage::acceptLine(const Json& reply) {
  auto line = RouteDetailRecord::firstFrom(reply);
  // A line without a name or a direction cannot be shown.
  if (!line || line->RouteName.empty() || line->SegmentList.empty()) return false;
  line_ = std::move(line);
  routeName_ = line_->RouteName;
  return true;
}

void EachBusListPage::showDirections() {
  huanxing_ = line_->isCircular();
  upTab_->setTitle("开往→" + line_->SegmentList[0].SegmentName);
  if (huanxing_) {
    upTab_->setFrame({0, 0, 300, 30});
    underline_->setFrame({0, 0, 300, 30});
    underline_->setImage(ui::Image::named("tab_bg1.png"));
    downTab_->setHidden(true);
    return;
  }
  downTab_->setTitle("开往→" + line_->SegmentList[1].SegmentName);
}

// The direction to show and its station to open; the real-time requests
// ask for that direction from now on.
LineSections::Choice EachBusListPage::chooseDirection() {
  const auto choice = LineSections::choose(*line_, SegmentID_, showid_);
  SegmentID_ = line_->SegmentList[choice.direction].SegmentID;
  return choice;
}

void EachBusListPage::buildList(const LineSections::Choice& choice) {
  direction_ = choice.direction;
  const SegmentRecord& shown = shownDirection();
  UP_down_ = direction_ == 0 ? kUp : kDown;
  SegmentID_ = shown.SegmentID;
  segmentName_ = shown.SegmentName;
  shiftLabel_->setText(shown.FirtLastShiftInfo);
  priceLabel_->setText("票价：" + shown.RoutePrice + "元");
  if (!huanxing_) {
    auto underline = underline_;
    const ui::Rect target{direction_ == 0 ? 0.0 : 150.0, 28, 150, 2};
    ui::Animation::animate(0.3, [underline, target] { underline->setFrame(target); });
  }
  sections_ = LineSections::build(shown);
  if (choice.openStation)
    openWhenAnswered(*choice.openStation, true);
  else
    table_->reloadData();
}

void EachBusListPage::directionTapped(ui::Button& button) {
  showid_.clear();
  if (!line_) return;
  const bool down = &button == downTab_.get();
  if (down && huanxing_) {
    actions_.toast(kNoDownDirection);
    return;
  }
  SegmentID_ = line_->SegmentList[down ? 1 : 0].SegmentID;
  const auto choice = chooseDirection();
  shishishuaxin(OwnOverlay::Yes);
  buildList(choice);
}

// --- Real time ---

// The blocking load of the direction about to be shown, after the line and
// after each change of direction, under an overlay: the line request's, or
// its own. It alone sets the title's end-of-service mark. The list is built
// after it, so whatever the window draws while it waits shows the page as
// it stood before.
void EachBusListPage::shishishuaxin(OwnOverlay overlay) {
  const std::string segmentId = SegmentID_;
  auto request = PageRequests::Request(BusServiceUrls::Query_ByRouteID(routeID_, segmentId))
                     .timeout(kRealtimeLoadTimeout)
                     .expects(PageRequests::Expects::Object)
                     .blocking()
                     .silent();
  if (overlay == OwnOverlay::Yes) request.showsOverlay();
  requests_.send(
      request,
      [this, segmentId](const Json& reply) {
        setLineTitle(reply.value("IsEnd", Json()) == Json("1"));
        applyRealtime(reply, segmentId);
      },
      [this] { setLineTitle(false); });
}

void EachBusListPage::setLineTitle(bool serviceEnded) {
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, routeName_ + (serviceEnded ? kServiceEnded : ""));
}

void EachBusListPage::startRefresh() {
  auto page = weakSelf(this);
  timer_.start(RealtimeRefreshInterval::seconds(), [page] {
    if (auto self = page.lock()) self->mainWeiboThread();
  });
}

// A failed tick shows its toast and leaves the list and the open station
// as they are. A tick reloads the table once: with a station open, when
// that station's reply has come too.
void EachBusListPage::mainWeiboThread() {
  const std::string segmentId = SegmentID_;
  requests_.send(PageRequests::Request(BusServiceUrls::Query_ByRouteID(routeID_, segmentId))
                     .timeout(kTickTimeout)
                     .expects(PageRequests::Expects::Object),
                 [this, segmentId](const Json& reply) {
                   if (!applyRealtime(reply, segmentId)) return;
                   if (const auto open = openSection())
                     requestRow(sections_[*open].record.StationID);
                   else
                     table_->reloadData();
                 });
}

bool EachBusListPage::applyRealtime(const Json& reply, const std::string& segmentId) {
  // Counts of the direction the rider has left would be drawn on the other.
  if (segmentId != SegmentID_) return false;
  lineEnded_ = reply.value("IsEnd", Json()) == Json("1");
  auto route = RealtimeRouteRecord::from(reply);
  if (route.RStaRealTInfoList.empty()) return false;
  realTimeArray_ = std::move(route.RStaRealTInfoList);
  return true;
}

// --- Sections ---

std::shared_ptr<ui::View> EachBusListPage::viewForHeader(ui::TableView& table, int section) {
  if (!sections_.contains(section)) return nullptr;
  const LineSection& model = sections_[section];
  auto header = QQSectionHeaderView::dequeueOrMake(table, {0, 0, table.frame().width(), kHeaderHeight});
  header->show(model.m_strName, section, sections_.showsOpen(section),
               weakSelf(static_cast<QQSectionHeaderViewDelegate*>(this)), realTimeArray_, model.record);
  sections_.showWaitOn(*header, section);
  return header;
}

void EachBusListPage::sectionHeaderViewSectionOpened(QQSectionHeaderView&, int section) {
  if (sections_.contains(section)) openWhenAnswered(section, false);
}

void EachBusListPage::sectionHeaderViewSectionClosed(QQSectionHeaderView&, int section) {
  sections_.close(*table_, section);
}

// --- The open row ---

// A station opens when its own reply (or its failure) has come: until
// then its row stays closed and its header carries the section spinner,
// as a blocking request would hold it, and the station open before stays
// as it is.
void EachBusListPage::openWhenAnswered(int section, bool scrollToTop) {
  sections_[section].row.wait();
  sections_.waitToOpen(*table_, section, scrollToTop);
  requestRow(sections_[section].record.StationID);
}

std::optional<double> EachBusListPage::heightForRow(ui::TableView&, ui::IndexPath indexPath) {
  if (!sections_.contains(indexPath.section)) return SubCateViewController::kShortHeight;
  return SubCateViewController::heightFor(rowVehicles(sections_[indexPath.section]).size());
}

void EachBusListPage::requestRow(const std::string& stationId) {
  requests_.sendKeepingText(
      PageRequests::Request(BusServiceUrls::Query_ByStationID(routeID_, stationId))
          .timeout(kRowTimeout)
          .expects(PageRequests::Expects::Array)
          .silent(),
      [this, stationId](const Json& reply, const std::string& text) { rowArrived(stationId, reply, text); },
      [this, stationId] { rowFailed(stationId); });
}

// A reply for a station the rider has closed, or left for another, since
// belongs to no row.
bool EachBusListPage::rowAwaits(const std::string& stationId) const {
  for (const auto section : {sections_.waitingSection(), openSection()}) {
    if (section && sections_[*section].record.StationID == stationId) return true;
  }
  return false;
}

// The station that waited opens with what came; the open one shows it.
void EachBusListPage::showRowReply(const std::string& stationId, const std::function<void(LineSection&)>& give) {
  const auto waiting = sections_.waitingSection();
  if (waiting && sections_[*waiting].record.StationID == stationId) {
    sections_.openWaiting(*table_, [this, &give](int open) { give(sections_[open]); });
    return;
  }
  give(sections_[*openSection()]);
  table_->reloadData();
}

void EachBusListPage::rowArrived(const std::string& stationId, const Json& reply, const std::string& text) {
  if (!rowAwaits(stationId)) return;
  PublicMethod::setObject(Json(text), kRowReplyKey);
  showRowReply(stationId, [&reply](LineSection& section) { section.row.answer(StationRouteRecord::firstFrom(reply)); });
}

// A failure is no answer: the row keeps the last good reply of its station,
// or says the network failed when there is none.
void EachBusListPage::rowFailed(const std::string& stationId) {
  if (!rowAwaits(stationId)) return;
  PublicMethod::setObject(Json(""), kRowReplyKey);
  showRowReply(stationId, [](LineSection& section) { section.row.fail(); });
}

const std::vector<RealtimeBusRecord>& EachBusListPage::rowVehicles(const LineSection& section) {
  static const std::vector<RealtimeBusRecord> kNone;
  return section.row.entry() ? section.row.entry()->RealtimeInfoList : kNone;
}

std::string EachBusListPage::noVehicleText(const LineSection& section) const {
  if (section.row.failed()) return NoVehicleNotice::kNetworkFailed;
  const auto& entry = section.row.entry();
  return NoVehicleNotice::forRow(entry ? entry->FirtLastShiftInfo : "", lineEnded_, BeijingTime::serviceSecondOfDay());
}

std::shared_ptr<ui::TableViewCell> EachBusListPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kRowCellIdentifier);
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Default, kRowCellIdentifier);
  cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
  if (!sections_.contains(indexPath.section)) {
    cell->contentView()->removeAllSubviews();
    return cell;
  }
  const LineSection& section = sections_[indexPath.section];
  if (holdsPanelOf(*cell, section.record)) {
    panel_->setVehicles(rowVehicles(section), noVehicleText(section));
    return cell;
  }
  cell->contentView()->removeAllSubviews();
  panel_ = std::make_shared<SubCateViewController>(section.record,
                                                   weakSelf(static_cast<SubCateViewControllerDelegate*>(this)),
                                                   routeID_, rowVehicles(section), noVehicleText(section));
  cell->contentView()->addSubview(panel_->view());
  return cell;
}

// A reused row that shows the panel of the same station keeps it.
bool EachBusListPage::holdsPanelOf(const ui::TableViewCell& cell, const LineStationRecord& station) const {
  const auto& held = cell.contentView()->subviews();
  return panel_ && panel_->station() == station && held.size() == 1 && held.front() == panel_->view();
}

// The panel's own station, whichever panel wrote the shared value last.
void EachBusListPage::subCateBtnAction(int tag, const LineStationRecord& station) {
  if (tag == SubCateViewController::kStationPage) {
    actions_.push(EveryBusInZhanDianPageLink{.StationID = station.StationID, .title = station.StationName});
  } else if (tag == SubCateViewController::kRefresh) {
    requestRow(station.StationID);
    table_->reloadData();
  } else if (tag == SubCateViewController::kNearby) {
    actions_.push(NearByBuildingPageLink{.ShowStation = station});
  }
}

void EachBusListPage::lookImageActionWithDic(const RealtimeBusRecord& vehicle, const std::string& segmentId) {
  if (photoOverlay_) photoOverlay_->removeFromSuperview();
  photoOverlay_ = VehiclePhotoOverlay::show(*view(), routeID_, segmentId, vehicle);
}

// --- Popup menu ---

void EachBusListPage::goSet() {
  actions_.addPopupMenu({
      actions_.pageEntry("地图", "map_btn.png", [this] { return PageLink{mapLink()}; }),
      actions_.pageEntry("线路公告", "lineannouncement_btn.png",
                         [this] { return PageLink{ZiXunXinXiLink{.RouteID = routeID_, .StationID = ""}}; }),
      actions_.pageEntry("时刻表", "lineschedule_btn.png",
                         [this] { return PageLink{RouteSchedulePageLink{.title = title(), .RouteID = routeID_}}; }),
      actions_.shareEntry([this] { return shareText(); }),
      actions_.favouriteEntry(FavouritesAndHistories::isFavouriteRoute(routeID_), [this] { return toggleFavourite(); }),
      actions_.feedbackEntry([this] { return routeName_ + "车"; }),
  });
}

EachBusMapPageLink EachBusListPage::mapLink() const {
  return {.title = title(),
          .UpInfoDict = directionRecord(0).value_or(SegmentRecord{}),
          .DowmInfoDict = directionRecord(1),
          .RouteID = routeID_,
          .DownUp = UP_down_};
}

std::optional<SegmentRecord> EachBusListPage::directionRecord(std::size_t index) const {
  if (!line_ || index >= line_->SegmentList.size()) return std::nullopt;
  return line_->SegmentList[index];
}

std::string EachBusListPage::shareText() const {
  return line_ ? LineSections::shareText(routeName_, *line_) : LineSections::shareText(routeName_, {});
}

bool EachBusListPage::toggleFavourite() {
  if (FavouritesAndHistories::isFavouriteRoute(routeID_)) {
    FavouritesAndHistories::deleteFavouriteRoute(routeID_);
    return false;
  }
  FavouritesAndHistories::saveFavouriteRoute(routeID_, routeName_, SegmentID_, segmentName_);
  return true;
}
