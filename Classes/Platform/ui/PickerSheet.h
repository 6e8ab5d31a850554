#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/View.h"

namespace ui {

class Button;
class Label;
class Window;

// A picker in a sheet that rises from the bottom of the window: a bar with
// "取消", the title and "完成" over the picker's own controls, above a dimmed
// page. The sheet takes itself away on either button; cancel reaches only
// the cancel callback, done asks the picker to report its choice.
class PickerSheet : public View {
 public:
  static constexpr int kCancelTag = 9001;
  static constexpr int kDoneTag = 9002;
  static constexpr double kBarHeight = 44;
  static constexpr double kPickerHeight = 216;
  static constexpr const char* kCancelTitle = "取消";
  static constexpr const char* kDoneTitle = "完成";

  void setOnCancel(std::function<void()> onCancel) { onCancel_ = std::move(onCancel); }
  // Shown over the window that holds the view (the key window when none).
  void showFrom(View& origin);
  void cancel();
  void done();
  bool isShown() const { return !window_.expired(); }
  const std::string& title() const { return title_; }

  bool performTap() override { return true; }
  bool handlesTap() const override { return true; }
  std::string displayedText() const override { return title_; }

 protected:
  explicit PickerSheet(std::string title);
  // The rect the picker's controls fill, in the sheet's coordinates.
  Rect pickerArea() const;
  virtual void buildPicker() = 0;
  virtual void reportChoice() = 0;
  std::shared_ptr<Button> addTextButton(const std::string& title, Rect frame, int tag,
                                         std::function<void()> action);

 private:
  void buildBar();
  void takeAway();

  std::string title_;
  std::weak_ptr<Window> window_;
  std::function<void()> onCancel_;
};

}  // namespace ui
