/*
 * Fills in, checks and sends a charter-bus request, with form_ holding every value and the table
 * only showing it. Text fields write to the form when their editing ends and the pickers write to
 * it directly; each then reloads what changed. A field's tag, 200 plus its row, links the row, the
 * field and the form's value. Submitting ends the current edit first, then checks the form, then
 * sends it, and the reply decides whether the page closes.
 */
#include "BancheCommitViewController.h"

#include <algorithm>
#include <chrono>

#include "BusServiceUrls.h"
#include "ButtonCell.h"
#include "Console.h"
#include "DateFormat.h"
#include "FieldTextCell.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "PublicMethodViews.h"
#include "RunLoop.h"
#include "ui/Button.h"
#include "ui/DatePickerSheet.h"
#include "ui/Keyboard.h"
#include "ui/ListPickerSheet.h"
#include "ui/NavigationController.h"
#include "ui/NotificationCenter.h"
#include "ui/TableView.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/TextField.h"
#include "ui/Window.h"

std::shared_ptr<ui::ViewController> BancheCommitViewController::make(const BancheCommitViewControllerLink& link) {
  return std::make_shared<BancheCommitViewController>(link);
}

BancheCommitViewController::BancheCommitViewController(const BancheCommitViewControllerLink& link) {
  // A link without a type leaves both values empty, and typesArrived takes an empty name as leave
  // to fill in the first type of the list.
  form_.Bustypeid = link.Bustypeid.value_or("");
  form_.Busvoltype = link.Busvoltype.value_or("");
}

const std::vector<std::string>& BancheCommitViewController::rowTitles() {
  // One title for each row, in row order: cellForRow indexes this list up to kRowCount - 1, so the
  // two must change together.
  static const std::vector<std::string> titles = {"用车单位", "用车时间", "起止地点 起：", "              止：",
                                                  "人员数量", "车辆要求", "联系人",        "联系方式"};
  return titles;
}

// --- Building ---

void BancheCommitViewController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);
  setTitle(kTitle);
  buildTable();
  followKeyboard();
  // The default day is 24 hours from now. It is set before the reload so that the date row shows
  // it at once.
  form_.Useingtime = DateFormat::stringFromDate_yyMMdd(std::chrono::system_clock::now() + std::chrono::hours(24));
  table_->reloadData();
  // Sent last because the answer reloads table_, which must exist by then.
  request();
}

void BancheCommitViewController::buildTable() {
  table_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableView::Style::Plain);
  table_->setBackgroundColor(ui::Color::clearColor());
  ListTables::wire(*table_, weakSelf(this));

  auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, ui::Window::kScreenWidth, 60});
  auto submit = std::make_shared<ui::Button>(ui::Rect{20, 20, ui::Window::kScreenWidth - 40, 40});
  submit->setTag(kSubmitTag);
  submit->setBackgroundImage(ui::Image::named("bus_submit.png"));
  submit->addTarget(weakSelf(this), &BancheCommitViewController::commitAction);
  footer->addSubview(submit);
  table_->setTableFooterView(footer);

  // A tap beside the fields puts the keyboard away.
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  // The tap also goes on to whatever lies under it, so the submit button and the picker buttons
  // keep working.
  tap->setCancelsTouchesInView(false);
  tap->addAction([page = weakSelf(this)](ui::GestureRecognizer&) {
    if (auto self = page.lock()) {
      self->restoreTableSize();
      self->endEditing();
    }
  });
  table_->addGestureRecognizer(tap);
  view()->addSubview(table_);
}

// --- Keyboard ---

void BancheCommitViewController::followKeyboard() {
  auto& center = ui::NotificationCenter::defaultCenter();
  auto page = weakSelf(this);
  // The height comes from the notification, or from the keyboard's standard height when the
  // notification carries none.
  center.addObserver(page, ui::Keyboard::kDidShowNotification, [page](const ui::NotificationCenter::Notification& n) {
    if (auto self = page.lock()) self->keyboardShown(n.userInfo.value("height", ui::Keyboard::kHeight));
  });
  center.addObserver(page, ui::Keyboard::kWillHideNotification, [page](const ui::NotificationCenter::Notification&) {
    // Once a field has been edited and still exists, the keyboard's leaving gives the table its
    // full height back.
    if (auto self = page.lock(); self && !self->currentTextView_.expired()) self->restoreTableSize();
  });
}

void BancheCommitViewController::keyboardShown(double keyboardHeight) {
  auto field = currentTextView_.lock();
  // Keyboards raised for anything but this form's current field leave the table alone.
  if (!field || !field->isFirstResponder()) return;
  const ui::Rect full = view()->bounds();
  // Leaves a gap of 10 points above the keyboard: a view 504 high with a keyboard of 216 gives a
  // table of 278.
  table_->setFrame({0, 0, full.width(), full.height() - keyboardHeight - 10});
  // Tag 204 gives row 4, which is scrolled to the top of the shortened table. The range check
  // keeps a foreign tag from asking for a row that does not exist.
  const int row = field->tag() - kFirstFieldTag;
  if (row >= 0 && row < kRowCount) table_->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top, true);
}

void BancheCommitViewController::restoreTableSize() { table_->setFrame(view()->bounds()); }

void BancheCommitViewController::endEditing() {
  if (auto field = ui::TextField::currentFirstResponder()) field->resignFirstResponder();
}

bool BancheCommitViewController::textFieldShouldBeginEditing(ui::TextField& field) {
  // Tag 204 is the row for the number of people, which takes digits.
  if (field.tag() == kFirstFieldTag + 4) field.setKeyboardType(ui::TextField::KeyboardType::NumberPad);
  // Remembered before the keyboard appears, because keyboardShown needs to know which field to
  // uncover. The weak pointer lets the table drop the cell and its field freely.
  currentTextView_ = std::static_pointer_cast<ui::TextField>(field.shared_from_this());
  return true;
}

void BancheCommitViewController::textFieldDidEndEditing(ui::TextField& field) {
  // The form answers null for a tag it keeps no value for, and then nothing is stored. Otherwise
  // only the edited row is reloaded, so tag 203 refreshes row 3.
  std::string* value = form_.valueForTag(field.tag());
  if (!value) return;
  *value = field.text();
  table_->reloadRows({{0, field.tag() - kFirstFieldTag}});
}

// --- Rows ---

std::shared_ptr<ui::TableViewCell> BancheCommitViewController::cellForRow(ui::TableView& table,
                                                                          ui::IndexPath indexPath) {
  const int row = indexPath.row;
  // The clamp keeps the title lookup inside the list whatever row is asked for.
  const std::string& title = rowTitles()[static_cast<std::size_t>(std::clamp(row, 0, kRowCount - 1))];
  if (row == kDateRow || row == kTypeRow) {
    auto cell = table.dequeue<ButtonCell>(ButtonCell::kReuseIdentifier);
    if (!cell) cell = std::make_shared<ButtonCell>();
    // A reused cell still carries its former action. Without this, a cell that moved from the date
    // row to the type row would open both pickers.
    cell->b1()->removeAllActions();
    if (row == kDateRow) {
      cell->initWithTitle(title, "bus_rili.png", form_.Useingtime);
      cell->b1()->addTarget(weakSelf(this), &BancheCommitViewController::selectDate);
    } else {
      cell->initWithTitle(title, "bus_dropdown.png", form_.Busvoltype);
      cell->b1()->addTarget(weakSelf(this), &BancheCommitViewController::selectType);
    }
    return cell;
  }
  auto cell = table.dequeue<FieldTextCell>(FieldTextCell::kReuseIdentifier);
  if (!cell) cell = std::make_shared<FieldTextCell>();
  // A row without a value in the form shows an empty field.
  std::string* value = form_.valueForTag(kFirstFieldTag + row);
  cell->initWithTitle(title, value ? *value : std::string());
  // Tag and delegate are set on every use, reused cells included, since the tag is what sends the
  // typed text to the right value in textFieldDidEndEditing.
  cell->l2()->setTag(kFirstFieldTag + row);
  cell->l2()->setDelegate(weakSelf(static_cast<ui::TextFieldDelegate*>(this)));
  return cell;
}

std::optional<double> BancheCommitViewController::heightForRow(ui::TableView&, ui::IndexPath indexPath) {
  // The test for the two picker rows must match the one in cellForRow, or a cell would get the
  // other kind's height.
  return indexPath.row == kDateRow || indexPath.row == kTypeRow ? ButtonCell::kRowHeight : FieldTextCell::kRowHeight;
}

// --- Pickers ---

void BancheCommitViewController::selectDate(ui::Button& sender) {
  // The choice arrives later, when the page may be gone, so the callback holds it weakly. The
  // chosen day replaces the default in the form and the reload shows it.
  auto sheet = ui::DatePickerSheet::make(kDateTitle, ui::DatePickerSheet::today(),
                                         [page = weakSelf(this)](ui::DatePickerSheet::Date chosen) {
                                           auto self = page.lock();
                                           if (!self) return;
                                           self->form_.Useingtime = ui::DatePickerSheet::isoText(chosen);
                                           self->table_->reloadData();
                                         });
  sheet->showFrom(sender);
}

void BancheCommitViewController::selectType(ui::Button& sender) {
  std::vector<std::string> names;
  // Names are listed in the order of typeArr_, so the row picked in the sheet is also the index of
  // the type.
  for (const BusTypeRecord& type : typeArr_) names.push_back(type.Busvoltype.value);
  auto sheet = ui::ListPickerSheet::make(kTypeTitle, names, [page = weakSelf(this)](int row) {
    auto self = page.lock();
    // Checked against the list as it is at the moment of choosing, which need not be the one the
    // sheet was opened with.
    if (!self || row < 0 || row >= static_cast<int>(self->typeArr_.size())) return;
    const BusTypeRecord& type = self->typeArr_[static_cast<std::size_t>(row)];
    // Name and id are taken from the same record and must change together: the row shows the name,
    // while the id belongs to the same choice.
    self->form_.Busvoltype = type.Busvoltype.value;
    self->form_.Bustypeid = type.Bustypeid.value;
    self->table_->reloadData();
  });
  sheet->setOnCancel([] { platform::Console::output("Block Picker Canceled"); });
  sheet->showFrom(sender);
}

// --- Vehicle types ---

void BancheCommitViewController::request() {
  // No failure handler is given, so after a failure typeArr_ stays as it was and the form can
  // still be filled in.
  requests_.send(PageRequests::Request(BusServiceUrls::Query_GetContractBusType())
                     .timeout(kTypesTimeout)
                     .expects(PageRequests::Expects::Array)
                     .showsOverlay(),
                 [this](const Json& reply) { typesArrived(reply); });
}

void BancheCommitViewController::typesArrived(const Json& reply) {
  typeArr_ = BusTypeRecord::listFrom(reply);
  // Only an empty name is filled in. A type handed over by the opener, or already picked, survives
  // the arrival of the list.
  if (form_.Busvoltype.empty() && !typeArr_.empty()) {
    form_.Bustypeid = typeArr_.front().Bustypeid.value;
    form_.Busvoltype = typeArr_.front().Busvoltype.value;
  }
  table_->reloadData();
}

// --- Submission ---

void BancheCommitViewController::commitAction() {
  // The order matters: the table returns to full size, the edit ends and reaches the form through
  // textFieldDidEndEditing, and only then is the form checked. A missing value shows its toast and
  // nothing is sent.
  restoreTableSize();
  // The field being edited hands its text over first.
  endEditing();
  if (const auto toast = form_.missingValueToast()) {
    PublicMethod::setAlertInfo(*toast, *table_);
    return;
  }
  commitUrl();
}

void BancheCommitViewController::commitUrl() {
  const std::string url = form_.submissionUrl();
  platform::Console::output(url);
  // The reply is expected as text, which lets the handler read it as a string. An answer of any
  // kind goes to submissionAnswered, and only a request that failed goes to submissionFailed.
  requests_.send(
      PageRequests::Request(url).timeout(kSubmitTimeout).expects(PageRequests::Expects::Text).blocking().showsOverlay(),
      [this](const Json& reply) { submissionAnswered(reply.get<std::string>()); }, [this] { submissionFailed(); });
}

void BancheCommitViewController::submissionAnswered(const std::string& reply) {
  platform::Console::output("response==" + reply);
  // A refusal leaves the page open with form_ untouched, so the same values can be sent again.
  if (!CharterRequestForm::isAccepted(reply)) {
    PublicMethod::setAlertInfo(CharterRequestForm::kRefused, *table_);
    return;
  }
  PublicMethod::setAlertInfo(CharterRequestForm::kSubmitted, *table_);
  if (auto navigation = navigationController()) navigation->popViewController(true);
}

void BancheCommitViewController::submissionFailed() {
  PublicMethod::setAlertInfo(CharterRequestForm::kRefused, *table_);
  // The network's word follows once the first toast has gone.
  platform::RunLoop::main().after(kSecondToastDelay, [page = weakSelf(this)] {
    if (auto self = page.lock()) PublicMethod::setAlertInfo(PageRequests::kNetworkToast, *self->table_);
  });
}
