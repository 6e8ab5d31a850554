#pragma once

#include <memory>
#include <string>

#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "TextColumn.h"
#include "ui/RadialMenuDelegate.h"

namespace ui {
class Label;
class ScrollView;
}  // namespace ui

// "失物详情": one lost-and-found notice as labelled lines in a scroll view
// (the finder's contact lines left out in the one city that keeps them to
// itself), with the popup menu on screen from the start: share the notice
// as text or screenshot, or give feedback. The page sends no request.
class ShiWuZhaoLingListDetailViewController : public FramedPage, public ui::RadialMenuDelegate {
 public:
  static constexpr const char* kTitle = "失物详情";
  static constexpr const char* kFeedbackSubject = "失物招领";
  static constexpr double kLineX = TextColumn::kLeft;
  static constexpr double kLineWidth = TextColumn::kWidth;
  static constexpr double kFixedLineHeight = 20;
  static constexpr double kFixedLineSpacing = 30;

  static std::shared_ptr<ui::ViewController> make(const ShiWuZhaoLingListDetailViewControllerLink& link);

  explicit ShiWuZhaoLingListDetailViewController(LostGoodsRecord contentDict);

  const LostGoodsRecord& contentDict() const { return contentDict_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<ui::RadialMenu>& menu() const { return actions_.menu(); }

  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

 protected:
  void viewDidLoad() override;

 private:
  void buildScrollView();
  void addLines();
  // A left-aligned line at y; returns the label.
  std::shared_ptr<ui::Label> addLine(const std::string& text, double y, double height, double fontSize,
                                     int numberOfLines);
  void goSet();

  LostGoodsRecord contentDict_;
  PageActions actions_{*this};
  std::shared_ptr<ui::ScrollView> scrollView_;
};
