#pragma once

#include <memory>
#include <utility>

#include "FeedbackRecord.h"
#include "FramedPage.h"
#include "PageLinks.h"

namespace ui {
class ScrollView;
}

// One earlier feedback message in full: the message, when it was sent, the
// operator's answer and when it was answered, one under the other in a
// scrolling area. It makes no request.
class FanKuiXiangQing : public FramedPage {
 public:
  static constexpr const char* kTitle = "意见书反馈";
  static constexpr int kContentTag = 1;
  static constexpr int kQueTimeTag = 2;
  static constexpr int kAnswerTag = 3;
  static constexpr int kAnsTimeTag = 4;

  static std::shared_ptr<ui::ViewController> make(const FanKuiXiangQingLink& link);

  FanKuiXiangQing() = default;

  // The record shown: the keys of a FeedbackRecord; a missing key shows nothing.
  void setContentDict(FeedbackRecord record) { contentDict_ = std::move(record); }
  const FeedbackRecord& contentDict() const { return contentDict_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }

 protected:
  void viewDidLoad() override;

 private:
  void buildTexts();

  FeedbackRecord contentDict_;
  std::shared_ptr<ui::ScrollView> scrollView_;
};
