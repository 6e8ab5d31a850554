#pragma once

#include "ui/View.h"

#include <functional>
#include <string>

namespace mapkit {

// The bubble over a selected annotation: its title and subtitle in a white box
// with a pointer; a tap on it is reported through the tap action.
class CalloutView : public ui::View {
 public:
  CalloutView(std::string title, std::string subtitle);

  const std::string& title() const { return title_; }
  const std::string& subtitle() const { return subtitle_; }
  // Places the bubble with its pointer's tip on `tip`.
  void pointAt(ui::Point tip);
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "CalloutView"; }
  std::string displayedText() const override { return title_; }

 private:
  std::string title_;
  std::string subtitle_;
};

}  // namespace mapkit
