#pragma once

#include "ui/View.h"

#include <string>

namespace ui {

// The platform's own bar along the bottom of a tab bar controller. It only
// marks the place of the tabs: pages that draw their own tab buttons read
// its frame and hide it.
class TabBar : public View {
 public:
  static constexpr double kHeight = 49;

  explicit TabBar(Rect frame = {});

  std::string className() const override { return "TabBar"; }
};

}  // namespace ui
