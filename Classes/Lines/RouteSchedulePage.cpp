/*
 * Loads a line's timetable and shows it as a table under a header that adapts to one or two
 * directions. viewDidLoad builds the views and menu first and sends the request last; the reply
 * fills timetable_, from which rows_ is made, and then the header and table are refreshed from
 * both. The share text also reads timetable_, so it follows the latest reply.
 */
#include "RouteSchedulePage.h"

#include <algorithm>

#include "BusServiceUrls.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "ProgressHud.h"
#include "RouteScheduleCell.h"
#include "RouteScheduleShareText.h"
#include "ui/Label.h"
#include "ui/RadialMenu.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

constexpr const char* kCellIdentifier = "RouteScheduleCell";
constexpr double kBarsHeight = 64;
constexpr double kWidth = ui::Window::kScreenWidth;
constexpr double kContentHeight = ui::Window::kScreenHeight - kBarsHeight;
// The direction header above the table.
constexpr double kHeaderTop = 10;
constexpr double kHeaderHeight = 40;
constexpr double kTableTop = kHeaderTop + kHeaderHeight;

std::shared_ptr<ui::Label> headerLabel(int tag, ui::Rect frame) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setTag(tag);
  label->setBackgroundColor(ui::Color::whiteColor());
  label->setTextColor(ui::Color::blackColor());
  label->setFont(ui::Font::system(RouteScheduleCell::kFontSize));
  label->setTextAlignment(ui::TextAlignment::Center);
  // A direction's description (its end, first and last departures, the
  // interval) wraps over as many lines as it takes (fitHeader).
  label->setNumberOfLines(0);
  return label;
}

}  // namespace

std::shared_ptr<ui::ViewController> RouteSchedulePage::make(const RouteSchedulePageLink& link) {
  auto page = std::make_shared<RouteSchedulePage>();
  page->setTitle(link.title);
  // Needed before the view loads, since viewDidLoad puts the id into the request.
  page->setRouteID(link.RouteID);
  return page;
}

// --- Building ---

void RouteSchedulePage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  // An empty title keeps the one the opener gave.
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, "");
  // The layout must precede the request: the reply handler uses the labels and table_ without
  // testing them.
  buildLayout();
  goSet();
  requestTimetable();
}

void RouteSchedulePage::buildLayout() {
  auto container = std::make_shared<ui::View>(ui::Rect{0, 0, kWidth, kContentHeight});
  container->setBackgroundColor(NavigationBars::pageBackgroundColor());
  view()->addSubview(container);
  container->addSubview(buildHeader());

  // A starting position only; fitHeader places the table again when a reply arrives.
  table_ = ListTables::clear(ui::Rect{0, kTableTop, kWidth, kContentHeight - kTableTop});
  // The grid's top line, over the first row.
  auto topLine = std::make_shared<ui::View>(ui::Rect{0, 0, kWidth, 1});
  auto line = std::make_shared<ui::View>(ui::Rect{10, 0, 300, 1});
  line->setBackgroundColor(RouteScheduleCell::gridColor());
  topLine->addSubview(line);
  // The cells leave a grid line only at their bottom, so the first row needs this one.
  table_->setTableHeaderView(topLine);
  ListTables::wire(*table_, weakSelf(this));
  container->addSubview(table_);
}

// Two halves for the up and down descriptions and one across both for a
// line of one direction; the halves show until a reply says otherwise.
std::shared_ptr<ui::View> RouteSchedulePage::buildHeader() {
  auto header = std::make_shared<ui::View>(ui::Rect{10, kHeaderTop, 300, kHeaderHeight});
  header->setTag(kHeaderTag);
  header->setBackgroundColor(RouteScheduleCell::gridColor());
  header_ = header;
  // The halves span 1 to 150 and 151 to 299 of 300, leaving one-point gaps where the header's
  // colour shows as grid lines.
  upLabel_ = headerLabel(kUpLabelTag, {1, 1, 149, 38});
  downLabel_ = headerLabel(kDownLabelTag, {151, 1, 148, 38});
  onlyDirectionLabel_ = headerLabel(kOnlyDirectionLabelTag, {1, 1, 298, 38});
  onlyDirectionLabel_->setHidden(true);
  header->addSubview(upLabel_);
  header->addSubview(downLabel_);
  header->addSubview(onlyDirectionLabel_);
  return header;
}

void RouteSchedulePage::goSet() {
  // The entries stand in the order of MenuItem. The share text comes from a function, since
  // timetable_ is still empty here.
  actions_.addPopupMenu({
      actions_.shareEntry([this] { return shareText(); }),
      actions_.feedbackEntry([this] { return title() + "线路时刻表"; }),
  });
}

// --- The timetable ---

void RouteSchedulePage::requestTimetable() {
  ProgressHud::show(view(), ProgressHud::kLoadingLabel);
  requests_.send(PageRequests::Request(BusServiceUrls::Query_LinemomentNP(routeID_))
                     .timeout(kTimeout)
                     .expects(PageRequests::Expects::Object)
                     .removesOverlay(),
                 [this](const Json& reply) { timetableArrived(reply); });
}

void RouteSchedulePage::timetableArrived(const Json& reply) {
  // An empty reply adds the toast but does not stop here: the record, rows and header are still
  // replaced.
  if (reply.empty()) actions_.toast(kNoDataToast);
  timetable_ = TimetableRecord::from(reply);
  // Order matters: rows_ is computed from the new timetable_, and showDirections and the table
  // callbacks read rows_.
  rows_ = RouteScheduleRows(timetable_);
  showDirections();
  table_->reloadData();
}

void RouteSchedulePage::showDirections() {
  const bool two = rows_.twoDirections();
  // Texts of the hidden labels are cleared, and the up description moves to the full-width label
  // when there is one direction.
  upLabel_->setText(two ? timetable_.SegmomentUpDescript : std::string());
  downLabel_->setText(two ? timetable_.SegmomentDownDescript.value : std::string());
  onlyDirectionLabel_->setText(two ? std::string() : timetable_.SegmomentUpDescript);
  upLabel_->setHidden(!two);
  downLabel_->setHidden(!two);
  onlyDirectionLabel_->setHidden(two);
  fitHeader();
}

// The header grows to hold each description whole, never below its own
// height, and the table starts under it.
void RouteSchedulePage::fitHeader() {
  // The 2 is one point of grid colour above and below the labels, so inner starts at 38.
  double inner = kHeaderHeight - 2;
  for (const auto& label : {upLabel_, downLabel_, onlyDirectionLabel_}) {
    // Hidden labels are skipped, so visibility must be set before this runs.
    if (!label->isHidden()) inner = std::max(inner, label->sizeThatFits({label->frame().width(), 0}).height);
  }
  header_->setFrame({10, kHeaderTop, 300, inner + 2});
  for (const auto& label : {upLabel_, downLabel_, onlyDirectionLabel_}) {
    const ui::Rect frame = label->frame();
    label->setFrame({frame.x(), 1, frame.width(), inner});
  }
  // If the tallest description needs 51 points, the header is 53 high and the table starts at 63.
  const double tableTop = kHeaderTop + inner + 2;
  table_->setFrame({0, tableTop, kWidth, kContentHeight - tableTop});
}

std::string RouteSchedulePage::shareText() const { return RouteScheduleShareText::compose(title(), timetable_); }

// --- Rows ---

std::shared_ptr<ui::TableViewCell> RouteSchedulePage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<RouteScheduleCell>(kCellIdentifier);
  if (!cell) cell = std::make_shared<RouteScheduleCell>(kCellIdentifier);
  // A row without data becomes an empty Row, whose blank halves overwrite the texts of a reused
  // cell.
  cell->setRow(rows_.row(indexPath.row).value_or(RouteScheduleRows::Row{}));
  return cell;
}

std::optional<double> RouteSchedulePage::heightForRow(ui::TableView&, ui::IndexPath) {
  return RouteScheduleCell::kRowHeight;
}
