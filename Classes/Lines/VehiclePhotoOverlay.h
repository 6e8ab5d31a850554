#pragma once

#include <memory>
#include <string>

#include "PageRequests.h"
#include "RealtimeBusRecord.h"
#include "ui/View.h"

namespace ui {
class ImageView;
class Label;
class ProgressOverlay;
}  // namespace ui

// The vehicle photo over the line page: a dimmed back view holding the
// photo the service names for a vehicle (a placeholder until it comes, a
// "no photo" picture when the service has none) and its note. A tap on the
// back view hides it; a failed request only takes its spinner away.
class VehiclePhotoOverlay : public ui::View {
 public:
  static constexpr int kSpinnerTag = 1997;
  static constexpr double kTimeout = 60;

  // Covers the page's view and asks for the vehicle's photo.
  static std::shared_ptr<VehiclePhotoOverlay> show(ui::View& pageView, const std::string& routeId,
                                                   const std::string& segmentId, const RealtimeBusRecord& vehicle);
  explicit VehiclePhotoOverlay(ui::Rect frame);

  const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<ui::Label>& noteLabel() const { return noteLabel_; }

  std::string className() const override { return "VehiclePhotoOverlay"; }

 private:
  void build();
  void photoArrived(const std::string& reply);
  void removeSpinner();

  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::Label> noteLabel_;
  std::shared_ptr<ui::ProgressOverlay> spinner_;
  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
};
