#pragma once

#include <memory>
#include <string>
#include <utility>

#include "AdClickReporter.h"
#include "AdRecord.h"
#include "FramedPage.h"
#include "PageLinks.h"

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// One ad on a page of its own, "广告详情": its picture, title and price, a
// phone button that calls after asking and an address button that opens
// the transit plans to the advertiser. Both report a click, as "1" for a
// city ad and "2" for any other.
class AdImageDetViewController : public FramedPage {
 public:
  static constexpr const char* kTitle = "广告详情";
  static constexpr const char* kAddressFormat = "%@ (点击查看导乘方案)";

  static std::shared_ptr<ui::ViewController> make(const AdImageDetViewControllerLink& link);

  AdImageDetViewController() = default;

  void setDic(AdRecord ad) { ad_ = std::move(ad); }

  void phoneAction();
  void addrAction();
  void updateAdvertiseClickNum();

  const std::shared_ptr<ui::View>& headerView() const { return headerView_; }
  const std::shared_ptr<ui::ImageView>& img() const { return img_; }
  const std::shared_ptr<ui::Label>& nameL() const { return nameL_; }
  const std::shared_ptr<ui::Label>& moneyL() const { return moneyL_; }
  const std::shared_ptr<ui::Button>& phoneBtn() const { return phoneBtn_; }
  const std::shared_ptr<ui::Button>& addrBtn() const { return addrBtn_; }
  // The address button's text (it may take two lines).
  const std::shared_ptr<ui::Label>& addrLabel() const { return addrLabel_; }

 protected:
  void viewDidLoad() override;

 private:
  void buildHeader();
  void buildButtons();

  AdRecord ad_;
  AdClickReporter formRequest_;
  std::shared_ptr<ui::View> headerView_;
  std::shared_ptr<ui::ImageView> img_;
  std::shared_ptr<ui::Label> nameL_;
  std::shared_ptr<ui::Label> moneyL_;
  std::shared_ptr<ui::Button> phoneBtn_;
  std::shared_ptr<ui::Button> addrBtn_;
  std::shared_ptr<ui::Label> addrLabel_;
};
