#pragma once

#include <memory>
#include <optional>
#include <string>

#include "FramedPage.h"
#include "PageLinks.h"

namespace ui {
class ScrollView;
}

// "小贴士": the numbered usage hints of one topic, each a grey paragraph
// with an optional small icon at its right, in a scrolling column. The
// page wears the older image bar, whose back button pops it; the bar is
// taken off again while the page is hidden so the page below keeps its own.
class Tips : public FramedPage {
 public:
  static constexpr const char* kTitle = "小贴士";
  static constexpr const char* kDefaultTopic = "tipsMore";
  static constexpr double kTop = 10;
  static constexpr double kNumberWidth = 30;
  static constexpr double kTextLeft = 30;
  static constexpr double kTextWidth = 250;
  static constexpr double kIconLeft = 290;
  static constexpr double kIconSide = 20;
  static constexpr double kTextFontSize = 13;
  static constexpr double kGapBelowText = 10;
  static constexpr double kGapBelowSeparator = 10;
  static constexpr double kContentTail = 110;

  static std::shared_ptr<ui::ViewController> make(const TipsLink& link);

  // The topic key; read once, when the view loads. Empty means the default.
  void setTipstype(const std::string& topic) { tipstype_ = topic; }
  const std::string& tipstype() const { return tipstype_; }
  const std::shared_ptr<ui::ScrollView>& scrollview() const { return scrollview_; }

  void buttonPressed(ui::Button&) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  // Lays one tip out from y and answers where the next one starts.
  double addTip(int number, const std::string& item, double y);

  std::string tipstype_;
  std::shared_ptr<ui::ScrollView> scrollview_;
};
