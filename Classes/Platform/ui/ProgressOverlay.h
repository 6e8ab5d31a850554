#pragma once

#include "ui/ActivityIndicator.h"
#include "ui/Label.h"
#include "ui/View.h"

#include <memory>
#include <string>

namespace ui {

// A busy sign over a view: it covers the view's bounds (taking its touches)
// and shows an opaque dark box with a spinning indicator and a label, placed
// as soon as it is shown. Owned by the view it is added to.
class ProgressOverlay : public View {
 public:
  static constexpr double kFadeDuration = 0.3;

  ProgressOverlay();

  // Makes an overlay covering the view, adds it and shows it.
  static std::shared_ptr<ProgressOverlay> showAddedTo(const std::shared_ptr<View>& view, bool animated);
  // Hides the first overlay found under the view; tells whether there was one.
  static bool hideFor(View& view, bool animated);

  const std::string& labelText() const { return label_->text(); }
  void setLabelText(const std::string& text) { label_->setText(text); }
  bool removesFromSuperviewOnHide() const { return removeOnHide_; }
  void setRemovesFromSuperviewOnHide(bool removes) { removeOnHide_ = removes; }
  void show(bool animated);
  // Fades out; the overlay leaves its superview at the end of the fade.
  void hide(bool animated);

  void layoutSubviews() override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "ProgressOverlay"; }
  std::string displayedText() const override { return labelText(); }

 private:
  Rect boxRect() const;

  std::shared_ptr<ActivityIndicator> indicator_;
  std::shared_ptr<Label> label_;
  bool removeOnHide_ = true;
};

}  // namespace ui
