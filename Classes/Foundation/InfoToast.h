#pragma once

#include "ui/Color.h"
#include "ui/View.h"
#include "ui/Window.h"

#include <memory>
#include <string>

// The toast: a short text in a rounded box that shows on the application's
// window for a moment and fades away by itself. Toasts are independent; two
// raised together overlap, the later on top. A toast keeps itself alive
// while it is on the window, so it outlives the page that raised it.
//
// Timeline from the call: fades in over 0.3 s, starts fading out at 1.0 s
// (over 0.5 s, so gone from sight at 1.5 s) and leaves the window at 2.5 s.
class InfoToast : public ui::View {
 public:
  enum class Phase { FadingIn, Shown, FadingOut, Invisible, Removed };

  static constexpr double kFontSize = 12;
  // The text wraps at this width.
  static constexpr double kMaxTextWidth = 200;
  // The box is this much larger than the text in both directions: a tenth
  // of the text's size on each side.
  static constexpr double kBoxScale = 1.2;
  // The box keeps this far from the window's edges and from the title bar
  // (status and navigation bars) at the top.
  static constexpr double kScreenMargin = 10;
  static constexpr double kTitleBarsHeight = 64;
  // The most text a box below the title bar holds, in whole points as text
  // is measured; only a text taller than that is cut.
  static constexpr double kMaxTextHeight =
      static_cast<int>((ui::Window::kScreenHeight - kTitleBarsHeight - 2 * kScreenMargin) / kBoxScale);
  static constexpr double kCornerRadius = 4;
  static constexpr double kFadeInDuration = 0.3;
  static constexpr double kFadeAwayDelay = 1.0;
  static constexpr double kFadeOutDuration = 0.5;
  static constexpr double kRemoveDelay = 1.5;
  // Where every toast of the application stands: half the view's height.
  static constexpr float kStandardFraction = 0.5f;

  // Builds, places and shows one toast for the text, centred on the view's
  // centre x at the fraction (clamped to 0...1; not a number counts as 0) of
  // the view's height, taken as window coordinates but moved as far as it
  // takes to keep the box inside the window and below the title bar, and
  // schedules its fading and removal. The box is opaque, so the text reads
  // the same over whatever lies under it.
  static std::shared_ptr<InfoToast> showInfo(const std::string& info, ui::Color bgColor, const ui::View& view,
                                             float vertical);
  // The size the text takes in the toast's font within the largest box.
  static ui::Size measure(const std::string& info);

  // The frame's size is the text's laid-out size; the toast takes the frame
  // (0, 0, 1.2 x width, 1.2 x height).
  InfoToast(ui::Rect frame, ui::Color bgColor, std::string info);

  void fadeAway();
  void remove();

  const std::string& info() const { return info_; }
  ui::Color bgColor() const { return bgcolor_; }
  ui::Size fontSize() const { return fontSize_; }
  Phase phase() const { return phase_; }

  void draw(cairo_t* cr) const override;
  std::string className() const override { return "InfoToast"; }
  std::string displayedText() const override { return info_; }

 private:
  ui::Color bgcolor_;
  std::string info_;
  // The laid-out size of the text (not a font size).
  ui::Size fontSize_;
  Phase phase_ = Phase::FadingIn;
};
