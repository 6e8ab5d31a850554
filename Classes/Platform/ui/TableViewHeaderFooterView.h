#pragma once

#include "ui/View.h"

#include <string>

namespace ui {

// A section header or footer that a table keeps for reuse when its section
// is loaded again, as it keeps cells: the delegate takes one back with
// TableView::dequeueReusableHeaderFooterViewWithIdentifier and fills it for
// its new section.
class TableViewHeaderFooterView : public View {
 public:
  explicit TableViewHeaderFooterView(Rect frame = {}, std::string reuseIdentifier = {})
      : View(frame), reuseIdentifier_(std::move(reuseIdentifier)) {}

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  // Called before a reused view is handed out again.
  virtual void prepareForReuse() {}

  std::string className() const override { return "TableViewHeaderFooterView"; }

 private:
  std::string reuseIdentifier_;
};

}  // namespace ui
