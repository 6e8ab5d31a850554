#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BusTypeRecord.h"
#include "CharterRequestForm.h"
#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/TextFieldDelegate.h"

namespace ui {
class Button;
class TableView;
class TextField;
}  // namespace ui

// "提交班车需求": the charter-bus request form. Eight rows (unit, date, start
// and end, people, vehicle type, contact person and number) over a submit
// button; the date comes from a date picker, the vehicle type from the
// service's list (the first one unless the opener chose one). The form
// checks that each required value holds text, then sends the request and
// waits for the service's word: "true" accepts it and closes the form; any
// other reply or a failure says it was not sent and keeps the values.
// While a field edits, the table shrinks above the keyboard.
class BancheCommitViewController : public FramedPage,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public ui::TextFieldDelegate {
 public:
  static constexpr const char* kTitle = "提交班车需求";
  static constexpr int kRowCount = 8;
  static constexpr int kFirstFieldTag = 200;
  static constexpr int kSubmitTag = 300;
  static constexpr int kDateRow = 1;
  static constexpr int kTypeRow = 5;
  static constexpr double kTypesTimeout = 20;
  static constexpr double kSubmitTimeout = 60;
  // A failed submission's second toast waits until the first has gone.
  static constexpr double kSecondToastDelay = 3;
  static constexpr const char* kDateTitle = "用车时间";
  static constexpr const char* kTypeTitle = "请选择车辆要求";

  static std::shared_ptr<ui::ViewController> make(const BancheCommitViewControllerLink& link);

  explicit BancheCommitViewController(const BancheCommitViewControllerLink& link);

  const CharterRequestForm& form() const { return form_; }
  const std::vector<BusTypeRecord>& typeArr() const { return typeArr_; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }

  void selectDate(ui::Button& sender);
  void selectType(ui::Button& sender);
  void commitAction();

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return kRowCount; }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath indexPath) override;
  // ui::TextFieldDelegate
  bool textFieldShouldBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;

 protected:
  void viewDidLoad() override;

 private:
  static const std::vector<std::string>& rowTitles();
  void buildTable();
  void followKeyboard();
  void keyboardShown(double keyboardHeight);
  void restoreTableSize();
  void endEditing();
  void request();
  void typesArrived(const Json& reply);
  void commitUrl();
  void submissionAnswered(const std::string& reply);
  void submissionFailed();

  CharterRequestForm form_;
  std::vector<BusTypeRecord> typeArr_;
  std::weak_ptr<ui::TextField> currentTextView_;
  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  PageActions actions_{*this};
  std::shared_ptr<ui::TableView> table_;
};
