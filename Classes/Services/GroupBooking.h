#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FeedbackMessageDelegate.h"
#include "FeedbackSubmitGuard.h"
#include "FramedPage.h"
#include "LegacyFeedbackRecord.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

class FeedbackMessageView;
class PullToRefreshTableController;
namespace ui {
class Button;
class Label;
class TableView;
}  // namespace ui

// The older feedback form: one message field without a type (it grows with
// its text, moving the button and the list down), a blocking submission
// with neither type nor device, and the public list of questions with
// their answers, loaded when the page opens and on each pull-down. A row
// opens the feedback detail.
class GroupBooking : public FramedPage,
                     public ui::TableViewDataSource,
                     public ui::TableViewDelegate,
                     public FeedbackMessageDelegate {
 public:
  static constexpr const char* kTitle = "意见反馈";
  static constexpr int kMessageTag = 71;
  static constexpr const char* kPlaceholder = "请输入您的反馈信息!";
  static constexpr double kTimeout = 5;
  static constexpr double kGrowDuration = 0.3;
  static constexpr double kFieldTop = 15;
  static constexpr double kLoadFieldHeight = 40;

  static std::shared_ptr<ui::ViewController> make(const GroupBookingLink& link);

  GroupBooking() = default;

  const std::shared_ptr<FeedbackMessageView>& messageView() const { return message_; }
  const std::shared_ptr<ui::Label>& placeholderLabel() const { return placeholder_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submit_; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::shared_ptr<PullToRefreshTableController>& pullList() const { return pull_; }
  const std::vector<LegacyFeedbackRecord>& SearchArray() const { return rows_; }

  // The submit button.
  void postBtnPressed();
  // The list, always its first page.
  void getInfoList();
  // The record the feedback detail shows for a row.
  static FeedbackRecord detailRecord(const LegacyFeedbackRecord& row);

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(rows_.size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;

 private:
  void buildForm();
  void buildList();
  void pulledDown();
  void messageChanged();
  void followTextHeight();
  void listAnswered(const Json& reply);
  void submissionAnswered(const Json& reply);

  std::vector<LegacyFeedbackRecord> rows_;
  PageRequests requests_{*this, PageRequests::OnFailure::Toast};
  PageActions actions_{*this};
  FeedbackSubmitGuard submitGuard_{requests_, actions_};
  std::shared_ptr<FeedbackMessageView> message_;
  std::shared_ptr<ui::Label> placeholder_;
  std::shared_ptr<ui::Button> submit_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<PullToRefreshTableController> pull_;
};
