#pragma once

#include "AdRecord.h"
#include "FramedPage.h"
#include "PageRequests.h"

#include <memory>
#include <vector>

namespace ui {
class Button;
class ImageView;
}  // namespace ui

// The splash page, first content of the side-menu container: the start-up
// picture and logo for 2 s, then the hand-over to the home page, exactly
// once. It also carries the request for an ad start-up picture, which
// nothing sends.
class HomeAdvertiseViewController : public FramedPage {
 public:
  static constexpr const char* kTitle = "公交";
  static constexpr double kHandOverDelay = 2.0;
  static constexpr double kAdTimeout = 20;
  static constexpr double kAfterAdPictureDelay = 3.0;
  static constexpr double kAfterAdReplyDelay = 10.0;
  static constexpr double kAfterAdFailureDelay = 3.0;
  static constexpr const char* kAdPictureKey = "HomeADimgurl";
  static constexpr double kLogoSide = 80;
  static constexpr double kLogoTop = 150;

  bool isStartAD() const { return isStartAD_; }
  void setIsStartAD(bool due) { isStartAD_ = due; }

  // Asks the application delegate to install the home page, once.
  void goMainWindow();
  // Pops the page; the left menu stays closed.
  void btBack_OnTouchUpInside();

  // The start-up picture ad.
  void refresh();
  void getInfoList();
  // The ad list's reply, a record {success, data}.
  void requestFinished(const Json& reply);
  void requestFailed();

  const std::shared_ptr<ui::ImageView>& ivAdvertise() const { return ivAdvertise_; }
  const std::shared_ptr<ui::ImageView>& ivLogo() const { return ivLogo_; }
  const std::vector<AdRecord>& aryData() const { return aryData_; }

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  void buildViews();
  void scheduleHandOver(double seconds);
  void showAdPicture(const std::string& imageUrl);

  bool isStartAD_ = false;
  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  std::vector<AdRecord> aryData_;
  std::shared_ptr<ui::ImageView> ivAdvertise_;
  std::shared_ptr<ui::ImageView> ivLogo_;
  std::shared_ptr<ui::Button> btBack_;
};
