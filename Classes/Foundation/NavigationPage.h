#pragma once

#include "FramedPage.h"
#include "PageLinks.h"

#include <memory>

// The navigation page "导航": an empty white page whose bar has only its
// own back button.
class NavigationPage : public FramedPage {
 public:
  static constexpr const char* kTitle = "导航";

  static std::shared_ptr<ui::ViewController> make(const NavigationPageLink& link);

  // Pops the page, animated.
  void goBackBtnPressed() { goBack(); }

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
};
