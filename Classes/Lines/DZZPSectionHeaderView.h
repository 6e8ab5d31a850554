#pragma once

#include "DZZPSectionHeaderViewDelegate.h"
#include "FoldingSectionHeaderView.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}  // namespace ui

// The header of one line's section on the station page: the line's name,
// the direction it runs in, and an arrow that shows whether the section is
// open. A tap anywhere flips it and tells the page.
class DZZPSectionHeaderView : public FoldingSectionHeaderView<DZZPSectionHeaderView, DZZPSectionHeaderViewDelegate> {
 public:
  static constexpr double kHeight = 35;
  // The column of the line's name at the header's left, and how far its
  // name stays from the column's edges.
  static constexpr double kNameColumnWidth = 62;
  static constexpr double kNameInset = 8;
  static constexpr const char* kReuseIdentifier = "DZZPSectionHeaderView";

  static std::shared_ptr<DZZPSectionHeaderView> initWithFrame(ui::Rect frame, const std::string& title, int section,
                                                              bool opened,
                                                              std::weak_ptr<DZZPSectionHeaderViewDelegate> delegate,
                                                              const std::string& busRoad);
  // A blank header, to be shown with `show`.
  static std::shared_ptr<DZZPSectionHeaderView> make(ui::Rect frame);
  explicit DZZPSectionHeaderView(ui::Rect frame);

  // Shows a line's section; a header the table gives back for reuse shows
  // its new section this way.
  void show(const std::string& title, int section, bool opened, std::weak_ptr<DZZPSectionHeaderViewDelegate> delegate,
            const std::string& busRoad);

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& routeLabel() const { return routeLabel_; }

  std::string className() const override { return "DZZPSectionHeaderView"; }

 private:
  void build();

  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> routeLabel_;
};
