/*
 * Joins a feedback form to a table of earlier messages below it. viewDidLoad settles the message
 * type, then builds the form and the list. Pressing the submit button sends the field's text and
 * the type button's title through submitGuard_, and submissionAnswered decides from the reply
 * whether the field is emptied. The table works on its own through the callbacks from listRows,
 * which ask for pages by device identifier and read the rows from messages_.
 */
#include "TravellingRouteTableView.h"

#include "BusServiceUrls.h"
#include "Config.h"
#include "Console.h"
#include "DeviceIdentifier.h"
#include "FanKuiXiangQing.h"
#include "FeedbackFormViews.h"
#include "FeedbackMessageView.h"
#include "NavigationBars.h"
#include "fankuiCell.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

constexpr double kWidth = ui::Window::kScreenWidth;
// The page's view lies under the title bar.
constexpr double kViewHeight = ui::Window::kScreenHeight - ui::NavigationBar::kHeight;
// The submit button ends at 125 + 36 = 161, so the list starts 5 below it.
constexpr double kListTop = 166;
constexpr double kHotLineFromBottom = 150;
constexpr double kPlaceholderWidth = 215;

std::shared_ptr<ui::Label> hotLineLabel() {
  // The label's top, not its bottom, lies 150 above the lower edge of the view.
  auto label = std::make_shared<ui::Label>(ui::Rect{0, kViewHeight - kHotLineFromBottom, kWidth, 44});
  std::string line = "公交客服热线：";
  line += textValueOf(Config::sharedConfig().Tel());
  label->setText(line);
  label->setTextColor(ui::Color::redColor());
  label->setFont(ui::Font::system(14));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setBackgroundColor(ui::Color::clearColor());
  return label;
}

}  // namespace

std::shared_ptr<ui::ViewController> TravellingRouteTableView::make(const TravellingRouteTableViewLink& link) {
  auto page = std::make_shared<TravellingRouteTableView>();
  // This has to happen before the view loads, because buildForm is where a given text goes into
  // the field.
  page->setText(link.Text);
  return page;
}

// The list waits for the rider's first pull-down. Its pages are asked for
// blocking within the pull, under the overlay; an empty reply is told
// nothing, and a failure changes nothing on screen but the toast.
TravellingRouteTableView::TravellingRouteTableView()
    : NewsTickerHost(static_cast<ui::ViewController&>(*this)),
      list_(std::make_shared<PagedTable>(
          *this, messages_, listRows(),
          PagedTable::Options{.rowHeight = fankuiCell::kRowHeight,
                              .mode = PageRequests::Mode::Blocking,
                              .blocksWithinThePull = true,
                              .tells = {.empty = nullptr},
                              .footer = PagedTable::Footer::LeftToThePull,
                              .afterFailure = PagedTable::AfterFailure::AskAgainAtOnce})) {}

// --- Building ---

void TravellingRouteTableView::viewDidLoad() {
  createNewsTimer();
  NavigationBars::setBgImage(*view());
  setTitle(kTitle);
  if (hasSubject()) {
    NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);
  } else {
    NavigationBars::setNavTitleBar(*this, kTitle);
  }
  view()->addSubview(hotLineLabel());
  // Has to run before buildForm, which uses the index on kTypes without a check. Index 0 is
  // replaced by the default here as well, though the rider can still pick the first type from the
  // sheet afterwards.
  if (typeIndex_ <= 0 || typeIndex_ >= static_cast<int>(kTypes.size())) typeIndex_ = kDefaultType;
  buildForm();
  buildList();
  // A tap on the page beside the controls puts the keyboard away.
  std::weak_ptr<TravellingRouteTableView> weak = weakSelf(this);
  // The page owns the view and the view keeps this closure, so a strong reference would tie the
  // two together and neither would be released.
  view()->setTapAction([weak] {
    if (auto page = weak.lock()) page->closeKeyboard();
  });
}

void TravellingRouteTableView::buildForm() {
  const auto weak = weakSelf(this);
  typeButton_ = std::make_shared<ui::Button>(ui::Rect{20, 15, 280, 40});
  typeButton_->setTag(kTypeButtonTag);
  typeButton_->setBackgroundColor(ui::Color::whiteColor());
  typeButton_->setTitle(kTypes[static_cast<std::size_t>(typeIndex_)]);
  typeButton_->setTitleColor(ui::Color::blackColor());
  typeButton_->setTitleFont(ui::Font::system(14));
  typeButton_->addTarget(weak, &TravellingRouteTableView::ActionSheetbuttonPressed);
  view()->addSubview(typeButton_);

  message_ = std::make_shared<FeedbackMessageView>(ui::Rect{20, 60, 280, 60});
  message_->setTag(kMessageTag);
  message_->setDelegate(weakSelf(static_cast<ui::TextFieldDelegate*>(this)));
  message_->addTarget(weak, &TravellingRouteTableView::messageChanged, ui::ControlEvent::EditingChanged);
  view()->addSubview(message_);

  // Over the field's first line, where the typed text begins.
  const ui::Rect firstLine = message_->textArea().offsetBy(message_->frame().x(), message_->frame().y());
  // The text area is given in the field's own coordinates, and adding the field's origin turns
  // them into the page's. A text area starting at (8, 6) in the field at (20, 60) puts the
  // placeholder at (28, 66).
  placeholder_ = FeedbackFormViews::placeholderLabel(
      {firstLine.x(), firstLine.y(), kPlaceholderWidth, FeedbackMessageView::lineHeight()});
  // Added after the field so that it lies on top of it.
  view()->addSubview(placeholder_);
  // A given text, even an empty one, also puts the cursor in the field; without one the keyboard
  // stays away until the rider taps.
  if (text_) {
    message_->setText(*text_);
    message_->becomeFirstResponder();
  }
  // Brings the placeholder into line with the starting text, so both the field and the label must
  // exist by now.
  messageChanged();

  submit_ = FeedbackFormViews::submitButton({20, 125, 280, 36}, "btn_bg.png", 16);
  submit_->addTarget(weak, &TravellingRouteTableView::postBtnPressed);
  view()->addSubview(submit_);
}

void TravellingRouteTableView::buildList() {
  list_->build({0, kListTop, kWidth, kViewHeight - kListTop});
  table()->reloadData();
}

// --- Appearing ---

void TravellingRouteTableView::viewWillAppear(bool) {
  // The news bar is shown only on a page without a subject, while the timer is paused on leaving
  // in either case.
  if (!hasSubject()) showNewsBar();
}

void TravellingRouteTableView::viewWillDisappear(bool) { pauseNewsTimer(); }

// --- The message ---

void TravellingRouteTableView::ActionSheetbuttonPressed() {
  // The sheet lists the types in the order of kTypes, because didDismissWithButtonIndex takes the
  // button's index as a position in that array.
  std::vector<std::string> types(kTypes.begin(), kTypes.end());
  auto sheet = ui::ActionSheet::make("", weakSelf(static_cast<ui::ActionSheetDelegate*>(this)), "", "", types);
  sheet->showInView(*view());
}

void TravellingRouteTableView::didDismissWithButtonIndex(ui::ActionSheet&, int index) {
  // An index outside the types changes nothing, so the earlier choice stands.
  if (index < 0 || index >= static_cast<int>(kTypes.size())) return;
  typeIndex_ = index;
  // The title has to change together with the index, since postBtnPressed sends the title and not
  // the index.
  typeButton_->setTitle(kTypes[static_cast<std::size_t>(index)]);
}

// Hides the hint by emptying its text rather than removing the label, so it returns as soon as the
// field is empty again.
void TravellingRouteTableView::messageChanged() { placeholder_->setText(message_->text().empty() ? kPlaceholder : ""); }

void TravellingRouteTableView::closeKeyboard() { message_->resignFirstResponder(); }

// --- Sending ---

void TravellingRouteTableView::postBtnPressed() {
  // The closure below keeps its own copy of the type, so choosing another one later does not alter
  // a request already being prepared.
  const std::string type = typeButton_->title();
  submitGuard_.submit(
      submit_, message_->text(),
      [type](const std::string& message) {
        return PageRequests::Request(BusServiceUrls::FeedBackInfo(message, type, platform::DeviceIdentifier::current()))
            .timeout(kTimeout);
      },
      [this](const Json& reply) { submissionAnswered(reply); });
}

void TravellingRouteTableView::submissionAnswered(const Json& reply) {
  // A reply that is not a JSON string becomes an empty text, which ends in the refused toast. Only
  // the string "true" counts as accepted; a bare boolean true does not.
  const std::string answer = reply.is_string() ? reply.get<std::string>() : std::string();
  platform::Console::log(answer);
  if (answer == "true") {
    // The field is emptied only on acceptance. After a refusal the rider's text stays, ready to be
    // sent again.
    message_->setText("");
    messageChanged();
    actions_.toast(FeedbackFormViews::kSentToast);
  } else {
    actions_.toast(FeedbackFormViews::kRefusedToast);
  }
}

// --- The list ---

PagedTable::Rows TravellingRouteTableView::listRows() {
  // Called from the constructor's initialiser list, so the callbacks only capture the page here;
  // messages_ is read once the table asks for a row.
  return {.request =
              [](int page) {
                // Pages are asked for with the same device identifier that postBtnPressed puts
                // into a submission.
                const std::string url =
                    BusServiceUrls::Query_FeedBackInfoNP(page, platform::DeviceIdentifier::current());
                platform::Console::log(url);
                return PageRequests::Request(url).timeout(kTimeout);
              },
          .cell = [this](ui::TableView& table, int index) -> std::shared_ptr<ui::TableViewCell> {
            auto cell = table.dequeue<fankuiCell>(fankuiCell::kReuseIdentifier);
            if (!cell) cell = std::make_shared<fankuiCell>();
            const FeedbackRecord& record = messages_.rows()[static_cast<std::size_t>(index)];
            // The row's number counts from 1, so index 0 is shown as "1.".
            cell->setStation(record.Content, record.AnsContent, std::to_string(index + 1) + ".");
            return cell;
          },
          .link = [this](int index) -> std::optional<PageLink> {
            // The index is not checked here either; it has to belong to a row that messages_ holds
            // at this moment.
            return FanKuiXiangQingLink{.ContentDict = messages_.rows()[static_cast<std::size_t>(index)]};
          }};
}
