#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "FeedbackMessageDelegate.h"
#include "FeedbackPages.h"
#include "FeedbackRecord.h"
#include "FeedbackSubmitGuard.h"
#include "FramedPage.h"
#include "NewsTickerHost.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "PagedTable.h"
#include "ui/ActionSheetDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

class FeedbackMessageView;
class PullToRefreshTableController;
namespace ui {
class Button;
class Label;
class TableView;
}  // namespace ui

// The feedback page: the rider sends a short message of one of four types
// to the operator, sees the customer-service hot line, and pulls down the
// list of their own earlier messages with the operator's answers, ten at a
// time (pull-up for more); a row opens its detail. Opened with a prefilled
// subject ("#对…的意见#:") it is a pushed page with the subject in the field
// and no news ticker.
class TravellingRouteTableView : public FramedPage,
                                 public NewsTickerHost,
                                 public FeedbackMessageDelegate,
                                 public ui::ActionSheetDelegate {
 public:
  static constexpr const char* kTitle = "意见反馈";
  static constexpr int kTypeButtonTag = 127;
  static constexpr int kMessageTag = 71;
  static constexpr const char* kPlaceholder = "请输入留言内容";
  static constexpr std::array<const char*, 4> kTypes{"投诉", "表扬", "建议", "咨询"};
  static constexpr int kDefaultType = 2;
  static constexpr double kTimeout = 5;
  static constexpr int kPageSize = FeedbackPages::kPageSize;

  static std::shared_ptr<ui::ViewController> make(const TravellingRouteTableViewLink& link);

  TravellingRouteTableView();

  // The prefilled subject; set before the page loads.
  void setText(std::optional<std::string> text) { text_ = std::move(text); }
  const std::optional<std::string>& text() const { return text_; }
  // A type preset before the page loads; 0 reads as unset.
  void setTypeIndex(int index) { typeIndex_ = index; }
  int typeIndex() const { return typeIndex_; }

  const std::shared_ptr<FeedbackMessageView>& messageView() const { return message_; }
  const std::shared_ptr<ui::Button>& typeButton() const { return typeButton_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submit_; }
  const std::shared_ptr<ui::Label>& placeholderLabel() const { return placeholder_; }
  const std::shared_ptr<ui::TableView>& table() const { return list_->table(); }
  const std::shared_ptr<PullToRefreshTableController>& pullList() const { return list_->pullController(); }
  // The earlier messages shown, as the service sent them.
  const std::vector<FeedbackRecord>& SearchArray() const { return messages_.rows(); }

  // The type button: the four types in a sheet.
  void ActionSheetbuttonPressed();
  // The submit button.
  void postBtnPressed();
  // The pull-down and pull-up hooks.
  void addItemsOnTop() { list_->reload(); }
  void addItemsOnBottom() { list_->loadMore(); }

  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
    return list_->cellForRow(table, indexPath);
  }
  // ui::ActionSheetDelegate
  void didDismissWithButtonIndex(ui::ActionSheet&, int index) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  bool hasSubject() const { return text_ && !text_->empty(); }
  void buildForm();
  void buildList();
  void messageChanged();
  void closeKeyboard();
  void submissionAnswered(const Json& reply);
  PagedTable::Rows listRows();

  std::optional<std::string> text_;
  int typeIndex_ = 0;
  FeedbackPages messages_;
  PageRequests requests_{*this, PageRequests::OnFailure::Toast};
  PageActions actions_{*this};
  FeedbackSubmitGuard submitGuard_{requests_, actions_};
  std::shared_ptr<ui::Button> typeButton_;
  std::shared_ptr<FeedbackMessageView> message_;
  std::shared_ptr<ui::Label> placeholder_;
  std::shared_ptr<ui::Button> submit_;
  std::shared_ptr<PagedTable> list_;
};
