#pragma once

#include <memory>
#include <string>

#include "ui/Rect.h"

namespace ui {
class Button;
class Label;
class TableView;
}  // namespace ui

// The views both feedback forms build alike: the grey placeholder over the
// message field, the "提   交" button and the clear list without separators.
class FeedbackFormViews {
 public:
  static constexpr int kPlaceholderTag = 1024;
  static constexpr int kSubmitTag = 1986;
  static constexpr const char* kSubmitTitle = "提   交";
  // What sending a message tells the rider.
  static constexpr const char* kEmptyMessageToast = "请输入内容";
  static constexpr const char* kSentToast = "提交成功";
  static constexpr const char* kRefusedToast = "提交失败";

  static std::shared_ptr<ui::Label> placeholderLabel(ui::Rect frame);
  static std::shared_ptr<ui::Button> submitButton(ui::Rect frame, const std::string& backgroundImage,
                                                  double fontSize);
  static std::shared_ptr<ui::TableView> listTable(ui::Rect frame);
};
