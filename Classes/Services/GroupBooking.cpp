/*
 * Runs a feedback page with a message field, a submit button and a table of questions with their
 * answers. Typing goes through messageChanged, which updates the placeholder and moves the views
 * below the field. A tap on the button goes through submitGuard_ and ends in a toast, without
 * loading the list again. Loading the list replaces rows_ as a whole, and the table's callbacks
 * read from it.
 */
#include "GroupBooking.h"

#include "BusServiceUrls.h"
#include "DemoTableFooterView.h"
#include "FeedbackFormViews.h"
#include "FeedbackMessageView.h"
#include "NavigationBars.h"
#include "ProgressHud.h"
#include "PullToRefreshTableController.h"
#include "RunLoop.h"
#include "fankuiCell.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

constexpr double kWidth = ui::Window::kScreenWidth;
constexpr double kViewHeight = ui::Window::kScreenHeight - ui::NavigationBar::kHeight;
constexpr double kFieldLeft = 20;
constexpr double kFieldWidth = 280;
constexpr double kLoadListTop = 115;

}  // namespace

std::shared_ptr<ui::ViewController> GroupBooking::make(const GroupBookingLink&) {
  return std::make_shared<GroupBooking>();
}

// Only the question and the answer carry over; the other fields of the record keep their defaults.
FeedbackRecord GroupBooking::detailRecord(const LegacyFeedbackRecord& row) {
  FeedbackRecord record;
  record.Content = row.Quescontent;
  record.AnsContent = row.Answcontent;
  return record;
}

// --- Building ---

void GroupBooking::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  setTitle(kTitle);
  NavigationBars::setNavTitleBar(*this, kTitle);
  buildForm();
  buildList();
  // The page owns its view and the view keeps the tap action, so a strong pointer in there would
  // keep both alive for good. Each closure checks that the page still exists before using it.
  std::weak_ptr<GroupBooking> weak = weakSelf(this);
  view()->setTapAction([weak] {
    if (auto page = weak.lock()) page->message_->resignFirstResponder();
  });
  ProgressHud::show(view(), ProgressHud::kLoadingLabel);
  // Posted instead of called, so that viewDidLoad returns before the request, which is marked as
  // blocking, is sent.
  platform::RunLoop::main().post([weak] {
    if (auto page = weak.lock()) page->getInfoList();
  });
}

void GroupBooking::buildForm() {
  const auto weak = weakSelf(this);
  message_ = std::make_shared<FeedbackMessageView>(ui::Rect{kFieldLeft, kFieldTop, kFieldWidth, kLoadFieldHeight});
  message_->setTag(kMessageTag);
  message_->setDelegate(weakSelf(static_cast<ui::TextFieldDelegate*>(this)));
  message_->addTarget(weak, &GroupBooking::messageChanged, ui::ControlEvent::EditingChanged);
  view()->addSubview(message_);

  // Added after the field, so that it lies in front of it.
  placeholder_ = FeedbackFormViews::placeholderLabel({25, 10, 215, 50});
  placeholder_->setText(kPlaceholder);
  view()->addSubview(placeholder_);

  submit_ = FeedbackFormViews::submitButton({kFieldLeft, 65, kFieldWidth, 36}, "search_btn.png", 22);
  submit_->addTarget(weak, &GroupBooking::postBtnPressed);
  view()->addSubview(submit_);
}

void GroupBooking::buildList() {
  auto list = FeedbackFormViews::addList(*this, {0, kLoadListTop, kWidth, kViewHeight - kLoadListTop},
                                         &GroupBooking::pulledDown);
  table_ = std::move(list.table);
  pull_ = std::move(list.pull);
}

// One list of one page: a pull-down asks for it again, nothing loads more.
void GroupBooking::pulledDown() {
  // The overlay is put up before the request, since it is the request in getInfoList that is set
  // to remove it.
  ProgressHud::show(view(), ProgressHud::kLoadingLabel);
  getInfoList();
  pull_->setCanLoadMore(false);
  pull_->footer()->infoLabel()->setHidden(true);
  pull_->refreshCompleted();
}

// --- The message ---

void GroupBooking::messageChanged() {
  // The placeholder is emptied, not hidden, and gets its words back once the field is empty again.
  placeholder_->setText(message_->text().empty() ? kPlaceholder : "");
  followTextHeight();
}

// The field is as high as its text plus 5 points; the button and the list
// move down (and the list grows shorter) with it.
void GroupBooking::followTextHeight() {
  const double height = FeedbackMessageView::textHeight(message_->text(), kFieldWidth);
  // An edit that leaves the text height as it was gives the same sum, so no animation starts.
  if (message_->frame().height() == height + 5) return;
  // The animation holds the views themselves and not the page, so it can finish even if the page
  // goes away meanwhile.
  const auto field = message_;
  const auto button = submit_;
  const auto list = table_;
  // For a text height of 34 the field is 39 high and ends at 54, the button runs from 64 to 100
  // and the list starts at 109. The list's top and height change by opposite amounts, so its
  // bottom stays 69 points short of the screen height.
  ui::Animation::animate(kGrowDuration, [field, button, list, height] {
    field->setFrame({kFieldLeft, kFieldTop, kFieldWidth, height + 5});
    button->setFrame({kFieldLeft, height + 30, kFieldWidth, 36});
    list->setFrame({0, height + 75, kWidth, ui::Window::kScreenHeight - 144 - height});
  });
}

// --- Sending ---

void GroupBooking::postBtnPressed() {
  // The text is read at the moment of the tap, and the request is built from it only once the
  // guard has found it not blank.
  submitGuard_.submit(
      submit_, message_->text(),
      [](const std::string& message) {
        return PageRequests::Request(BusServiceUrls::FeedBackInfoOlder(message))
            .timeout(kTimeout)
            .blocking()
            .showsOverlay();
      },
      [this](const Json& reply) { submissionAnswered(reply); });
}

void GroupBooking::submissionAnswered(const Json& reply) {
  // Only the text "true" counts as sent; a JSON boolean or any other answer gives the refusal
  // toast. The message stays in the field either way.
  const bool sent = reply.is_string() && reply.get<std::string>() == "true";
  actions_.toast(sent ? FeedbackFormViews::kSentToast : FeedbackFormViews::kRefusedToast);
}

// --- The list ---

void GroupBooking::getInfoList() {
  requests_.send(
      PageRequests::Request(BusServiceUrls::Query_FeedBackInfo()).timeout(kTimeout).blocking().removesOverlay(),
      [this](const Json& reply) { listAnswered(reply); });
}

void GroupBooking::listAnswered(const Json& reply) {
  auto rows = LegacyFeedbackRecord::listFrom(reply);
  // An empty reply keeps the list shown.
  if (rows.empty()) return;
  rows_ = std::move(rows);
  table_->reloadData();
}

// --- Rows ---

std::shared_ptr<ui::TableViewCell> GroupBooking::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<fankuiCell>(fankuiCell::kReuseIdentifier);
  if (!cell) cell = std::make_shared<fankuiCell>();
  // Checked before the cast to std::size_t, which would turn a negative row into a huge index.
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows_.size())) return cell;
  const auto& row = rows_[static_cast<std::size_t>(indexPath.row)];
  // The third text counts from zero: the first row gets "00", the second "01".
  cell->setStation(row.Quescontent, row.Answcontent, "0" + std::to_string(indexPath.row));
  return cell;
}

std::optional<double> GroupBooking::heightForRow(ui::TableView&, ui::IndexPath) { return fankuiCell::kRowHeight; }

void GroupBooking::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows_.size())) return;
  actions_.push(FanKuiXiangQingLink{.ContentDict = detailRecord(rows_[static_cast<std::size_t>(indexPath.row)])});
}
