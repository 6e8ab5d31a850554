#pragma once

#include <memory>
#include <string>

#include "FramedPage.h"
#include "PageLinks.h"
#include "PageRequests.h"

namespace ui {
class Button;
class ImageView;
}  // namespace ui

// "车况": the photo of one vehicle, as the service names it for a line
// direction, a station and the vehicle. The photo's address is asked for
// once, blocking, while the page loads; "nopic.png" shows until the picture
// comes, and stays when the service has none. A failed request, or a reply
// that is not the address as a JSON string, changes nothing and says nothing.
class ImageViewController : public FramedPage {
 public:
  static constexpr const char* kTitle = "车况";
  static constexpr const char* kNoPhoto = "nopic.png";
  static constexpr double kTimeout = 60;
  static constexpr double kPhotoHeight = 250;

  static std::shared_ptr<ui::ViewController> make(const ImageViewControllerLink& link);

  ImageViewController() = default;

  void setRouteID(std::string routeId) { routeID_ = std::move(routeId); }
  void setSegmentid(std::string segmentId) { segmentid_ = std::move(segmentId); }
  void setStaionId(std::string stationId) { staionId_ = std::move(stationId); }
  void setBusid(std::string busId) { busid_ = std::move(busId); }

  const std::shared_ptr<ui::ImageView>& img() const { return img_; }
  const std::shared_ptr<ui::Button>& closeButton() const { return b_; }

  void request();
  // Closes the page.
  void btnActin();

 protected:
  void viewDidLoad() override;

 private:
  void zhaiDianRequestFinished(const std::string& reply);

  std::string routeID_;
  std::string segmentid_;
  std::string staionId_;
  std::string busid_;
  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  std::shared_ptr<ui::ImageView> img_;
  std::shared_ptr<ui::Button> b_;
};
