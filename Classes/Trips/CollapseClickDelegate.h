#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/Color.h"
#include "ui/Image.h"

namespace ui {
class View;
}

// What an accordion (CollapseClick) asks of its data source and tells its
// listener. The optional answers say "no answer" with nothing, and the
// accordion then uses its own default.
class CollapseClickDelegate {
 public:
  virtual ~CollapseClickDelegate() = default;

  virtual int numberOfCellsForCollapseClick() = 0;
  virtual std::string titleForCollapseClickAtIndex(int index) = 0;
  virtual std::shared_ptr<ui::View> viewForCollapseClickContentViewAtIndex(int index) = 0;

  // The title button's background picture.
  virtual std::optional<ui::Image> colorForCollapseClickTitleViewAtIndex(int) { return std::nullopt; }
  virtual std::optional<ui::Color> colorForTitleLabelAtIndex(int) { return std::nullopt; }
  virtual std::optional<ui::Color> colorForTitleArrowAtIndex(int) { return std::nullopt; }
  virtual void didClickCollapseClickCellAtIndex(int /*index*/, bool /*isNowOpen*/) {}
};
