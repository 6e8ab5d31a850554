#pragma once

#include <memory>

#include "FramedPage.h"
#include "PageLinks.h"

namespace ui {
class ImageView;
class ScrollView;
}  // namespace ui

// The version page "版本信息": the application's guide picture, a screen
// high, in a panel that scrolls it past the bars.
class BanBenXinXiPage : public FramedPage {
 public:
  static constexpr const char* kTitle = "版本信息";
  // The bundle's guide picture (the page's design names it "01_引导界面.jpg").
  static constexpr const char* kPicture = "01_引导界面";

  static std::shared_ptr<ui::ViewController> make(const BanBenXinXiPageLink& link);

  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scroll_; }
  const std::shared_ptr<ui::ImageView>& pictureView() const { return picture_; }

  void goBackBtnPressed();

 protected:
  void viewDidLoad() override;

 private:
  std::shared_ptr<ui::ScrollView> scroll_;
  std::shared_ptr<ui::ImageView> picture_;
};
