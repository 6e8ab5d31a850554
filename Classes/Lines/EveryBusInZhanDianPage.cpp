#include "EveryBusInZhanDianPage.h"

#include <algorithm>
#include <cmath>

#include "ArrivalReminderLauncher.h"
#include "BusServiceUrls.h"
#include "DZTXDetailView.h"
#include "DZZPSectionHeaderView.h"
#include "HttpRequest.h"
#include "NavigationBars.h"
#include "PageRegistry.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "ReplyReader.h"
#include "StationFavourite.h"
#include "StationOpenSection.h"
#include "StationSections.h"
#include "ui/ActivityIndicator.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/RadialMenu.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

constexpr const char* kNoLinesToast = "暂无该站点公交信息";
constexpr const char* kNetworkToast = "网络连接不畅";
constexpr const char* kStationOperation = "Query_StaByStationCode";
constexpr const char* kRowCellIdentifier = "DZTXDetailCell";
constexpr double kBarsHeight = 64;

}  // namespace

std::shared_ptr<ui::ViewController> EveryBusInZhanDianPage::make(const EveryBusInZhanDianPageLink& link) {
  auto page = std::make_shared<EveryBusInZhanDianPage>();
  page->setStationID(link.StationID);
  if (!link.title.empty()) page->setTitle(link.title);
  return page;
}

EveryBusInZhanDianPage::~EveryBusInZhanDianPage() { cancelRequests(); }

// --- Building and life cycle ---

void EveryBusInZhanDianPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, "");

  table_ = std::make_shared<ui::TableView>(
      ui::Rect{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight}, ui::TableView::Style::Plain);
  table_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
  table_->setBackgroundColor(ui::Color::clearColor());
  table_->setDataSource(weakSelf(static_cast<ui::TableViewDataSource*>(this)));
  table_->setDelegate(weakSelf(static_cast<ui::TableViewDelegate*>(this)));
  view()->addSubview(table_);

  goSet();
  StationOpenSection::clear();
  getStationInfo();
  ProgressHud::show(view(), ProgressHud::kWaitLabel);
  formRequest_ = startAsynchronous(BusServiceUrls::Query_ByStationID(stationID_), kListTimeout, "");
}

void EveryBusInZhanDianPage::viewWillAppear(bool) { refresh_.resume(); }

void EveryBusInZhanDianPage::viewWillDisappear(bool) { refresh_.pause(); }

void EveryBusInZhanDianPage::viewControllerWillBeReleased() {
  refresh_.stop();
  cancelRequests();
}

// --- Requests ---

std::shared_ptr<net::HttpRequest> EveryBusInZhanDianPage::startAsynchronous(const std::string& url, double timeout,
                                                                            const std::string& tag) {
  auto request = net::HttpRequest::requestWithURL(url);
  request->setTimeOutSeconds(timeout);
  request->setTag(tag);
  // Replies go to the page only while it exists.
  auto page = weakSelf(this);
  request->setDidFinish([page](net::HttpRequest& done) {
    if (auto self = page.lock()) self->requestFinished(done);
  });
  request->setDidFail([page](net::HttpRequest& failed) {
    if (auto self = page.lock()) self->requestFailed(failed);
  });
  running_.push_back(request);
  request->startAsynchronous();
  return request;
}

void EveryBusInZhanDianPage::getStationInfo() {
  startAsynchronous(BusServiceUrls::Query_StaByStationCode(stationID_), kStationTimeout, "");
}

void EveryBusInZhanDianPage::shuaXin(const std::string& section) {
  ProgressHud::show(view(), ProgressHud::kWaitLabel);
  // The request it replaces is not cancelled: every request delivers.
  formRequest_ = startAsynchronous(BusServiceUrls::Query_ByStationID(stationID_), kListTimeout, section);
}

void EveryBusInZhanDianPage::requestFinished(net::HttpRequest& request) {
  forget(request);
  const Value reply = net::ReplyReader::json(request.responseString());
  if (request.url().find(kStationOperation) != std::string::npos) {
    stationRecordArrived(reply);
  } else {
    stationLinesArrived(reply, request.tag());
  }
}

void EveryBusInZhanDianPage::requestFailed(net::HttpRequest& request) {
  forget(request);
  toast(kNetworkToast);
  ProgressHud::remove(*view());
}

void EveryBusInZhanDianPage::stationRecordArrived(const Value& reply) {
  auto record = StationRecord::fromCodeReply(reply);
  // A record that does not name the station would blank the name the list
  // reply gave.
  if (!record || record->StationID.empty() || record->StationName.empty()) return;
  stationName_ = record->StationName;
  stationMemo_ = record->StationMemo;
  dictStation_ = std::move(record);
}

void EveryBusInZhanDianPage::stationLinesArrived(const Value& reply, const std::string& tag) {
  const bool listed = reply && reply->is_array() && !reply->empty();
  const auto entries = listed ? StationRouteRecord::listFrom(reply) : std::vector<StationRouteRecord>{};
  if (entries.empty()) {
    toast(kNoLinesToast);
  } else {
    stationName_ = entries.front().StationName;
    setTitle(stationName_);
    infoArray_ = StationSections::build(entries, StationSections::sectionOfTag(tag));
    table_->reloadData();
  }
  ProgressHud::remove(*view());
}

void EveryBusInZhanDianPage::forget(const net::HttpRequest& request) {
  std::erase_if(running_, [&](const auto& running) { return running.get() == &request; });
}

void EveryBusInZhanDianPage::cancelRequests() {
  for (const auto& request : running_) request->cancel();
  running_.clear();
  if (formRequest_) formRequest_->cancel();
  formRequest_.reset();
}

// --- Sections ---

int EveryBusInZhanDianPage::numberOfRows(ui::TableView&, int section) {
  return isSection(section) && infoArray_[static_cast<std::size_t>(section)].opened ? 1 : 0;
}

std::shared_ptr<ui::View> EveryBusInZhanDianPage::viewForHeader(ui::TableView& table, int section) {
  if (!isSection(section)) return nullptr;
  const QQList& model = infoArray_[static_cast<std::size_t>(section)];
  return DZZPSectionHeaderView::initWithFrame({0, 0, table.frame().width(), kHeaderHeight}, model.m_strName, section,
                                              model.opened, weakSelf(static_cast<DZZPSectionHeaderViewDelegate*>(this)),
                                              StationSections::routeName(model));
}

void EveryBusInZhanDianPage::sectionHeaderViewSectionOpened(DZZPSectionHeaderView& header, int section) {
  if (!isSection(section)) return;
  addhud(header);
  closeOpenSections();
  infoArray_[static_cast<std::size_t>(section)].opened = true;
  table_->reloadData();
  table_->scrollToRow({section, 0}, ui::TableView::ScrollPosition::Top, false);
  StationOpenSection::store(section);
  refreshSectionThread();
}

void EveryBusInZhanDianPage::sectionHeaderViewSectionClosed(DZZPSectionHeaderView&, int section) {
  StationOpenSection::clear();
  if (!isSection(section)) return;
  QQList& model = infoArray_[static_cast<std::size_t>(section)];
  const bool showedRow = model.opened;
  model.opened = false;
  if (showedRow) table_->reloadData();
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

void EveryBusInZhanDianPage::closeOpenSections() {
  for (QQList& model : infoArray_) {
    if (!model.opened) continue;
    model.opened = false;
    table_->deleteRows({ui::IndexPath{model.m_nID, 0}}, ui::TableView::RowAnimation::None);
  }
}

void EveryBusInZhanDianPage::refreshSectionThread() {
  auto page = weakSelf(this);
  refresh_.start([page](const std::string& section) {
    if (auto self = page.lock()) self->shuaXin(section);
  });
}

// --- The open row ---

std::optional<double> EveryBusInZhanDianPage::heightForRow(ui::TableView&, ui::IndexPath indexPath) {
  return layoutOpenRow(indexPath.section);
}

// Asks for the station's lines again, blocking, and keeps the entry of the
// open section's line for the row.
double EveryBusInZhanDianPage::layoutOpenRow(int section) {
  auto request = net::HttpRequest::requestWithURL(BusServiceUrls::Query_ByStationID(stationID_));
  request->setTimeOutSeconds(kRowTimeout);
  formRequest_ = request;
  request->startSynchronous();
  std::vector<StationRouteRecord> entries;
  if (request->didFail()) {
    PublicMethod::removeObjectForKey(kRowReplyKey);
  } else {
    PublicMethod::setObject(Json(request->responseString()), kRowReplyKey);
    entries = StationRouteRecord::listFrom(net::ReplyReader::json(request->responseString()));
  }
  openRowEntry_.reset();
  if (isSection(section))
    openRowEntry_ = StationSections::entryFor(infoArray_[static_cast<std::size_t>(section)], entries);
  return openRowEntry_ ? DZTXDetailView::heightFor(*openRowEntry_) : DZTXDetailView::kShortHeight;
}

std::shared_ptr<ui::TableViewCell> EveryBusInZhanDianPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kRowCellIdentifier);
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Default, kRowCellIdentifier);
  cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
  cell->contentView()->removeAllSubviews();
  const double height = openRowEntry_ ? DZTXDetailView::heightFor(*openRowEntry_) : DZTXDetailView::kShortHeight;
  auto detail = std::make_shared<DZTXDetailView>(ui::Rect{0, 0, ui::Window::kScreenWidth, height});
  detail->setDelegate(weakSelf(static_cast<DZTXDetailViewDelegate*>(this)));
  detail->setview(openRowEntry_, indexPath.section);
  cell->contentView()->addSubview(detail);
  return cell;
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
  push(EachBusListPageLink{.ShowTitle = showTitle, .Showid = showId, .title = title, .RouteID = routeId});
}

// --- Popup menu ---

void EveryBusInZhanDianPage::goSet() {
  const bool favourite = StationFavourite::isFavourite(stationID_);
  menu_ = PublicMethod::initPopupMenu(*this, {"站点公告", "分享", "收藏", "意见反馈"},
                                      {"lineannouncement_btn.png", "share_btn.png",
                                       favourite ? "favorites_btn_red.png" : "favorites_btn.png", "advice_btn.png"});
}

void EveryBusInZhanDianPage::radialMenuDidSelectIndex(ui::RadialMenu& menu, int index) {
  switch (index) {
    case kNotices:
      goZiXun();
      break;
    case kShare:
      goShare();
      break;
    case kFavourite:
      saveFavourite(menu, index);
      break;
    case kFeedback:
      goAdvice();
      break;
    default:
      break;
  }
}

void EveryBusInZhanDianPage::goZiXun() {
  push(ZiXunXinXiLink{.RouteID = "", .StationID = stationID_});
}

void EveryBusInZhanDianPage::goShare() {
  auto choice = ui::AlertView::make("选择分享方式", "", {}, "取消", {"文字分享", "截图分享"});
  auto page = weakSelf(this);
  choice->setHandler([page, text = choice->firstOtherButtonIndex()](int index) {
    auto self = page.lock();
    if (!self) return;
    if (index == text) PublicMethod::share(self->shareText(), true);
    if (index == text + 1) PublicMethod::share(std::string(), false);
  });
  choice->show();
}

std::string EveryBusInZhanDianPage::shareText() const { return StationSections::shareText(stationName_, infoArray_); }

void EveryBusInZhanDianPage::saveFavourite(ui::RadialMenu& menu, int index) {
  const std::string name = StationFavourite::favouriteName(stationName_, stationMemo_);
  const bool favourite = StationFavourite::toggle(stationID_, name, favouriteStation());
  toast(favourite ? "收藏成功" : "取消收藏成功");
  PublicMethod::setAwesomeMenuItemImage(menu, index, favourite);
}

// Kept under this page's StationID whatever the record says: the mark is
// looked up and taken off by it.
Json EveryBusInZhanDianPage::favouriteStation() const {
  std::string name = dictStation_ ? dictStation_->StationName : stationName_;
  if (name.empty()) name = title();
  return Json{{"StationID", stationID_}, {"StationName", name}};
}

void EveryBusInZhanDianPage::goAdvice() {
  push(TravellingRouteTableViewLink{.Text = "#对" + stationName_ + "站点的意见#:"});
}

// Pages of other features open by link; one that does not exist yet opens nothing.
void EveryBusInZhanDianPage::push(const PageLink& link) {
  PageRegistry::shared().push(link, navigationController().get());
}

void EveryBusInZhanDianPage::toast(const std::string& text) { PublicMethod::setAlertInfo(text, *view()); }
