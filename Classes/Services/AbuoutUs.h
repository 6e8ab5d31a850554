#pragma once

#include <memory>
#include <string>

#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "ui/RadialMenuDelegate.h"

namespace ui {
class ImageView;
class TextView;
}  // namespace ui

// The about page: the logo over the operator's description (the
// configuration's AboutUs), with a popup menu that shares the description
// or a screenshot and opens feedback about the page.
class AbuoutUs : public FramedPage, public ui::RadialMenuDelegate {
 public:
  static constexpr const char* kTitle = "关于我们";
  static constexpr const char* kFeedbackSubject = "关于我们";
  // The popup menu's items, in order.
  enum MenuItem { kShare = 0, kFeedback = 1 };
  // Views that goClose takes away when a page put them there.
  static constexpr int kDimmingTag = 3000;
  static constexpr int kPanelTag = 3001;

  static std::shared_ptr<ui::ViewController> make(const AbuoutUsLink& link);

  const std::shared_ptr<ui::ImageView>& logoView() const { return logo_; }
  const std::shared_ptr<ui::TextView>& textView() const { return text_; }
  const std::shared_ptr<ui::RadialMenu>& menu() const { return actions_.menu(); }

  void goClose();

  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

 protected:
  void viewDidLoad() override;

 private:
  static std::string aboutText();
  void goSet();

  std::shared_ptr<ui::ImageView> logo_;
  std::shared_ptr<ui::TextView> text_;
  PageActions actions_{*this};
};
