/*
 * Covers the page with a dimmed view, asks the service for the address of a vehicle's photo and
 * loads that address into an image view. show() builds the child views first, because the reply
 * handler writes to the image view and its note, then puts up the spinner and sends the request. A
 * reply goes through photoArrived, which ends in removeSpinner; a failure goes straight to
 * removeSpinner and leaves the placeholder.
 */
#include "VehiclePhotoOverlay.h"

#include <algorithm>

#include "BusServiceUrls.h"
#include "ProgressHud.h"
#include "ui/ImageLoader.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ProgressOverlay.h"
#include "ui/Window.h"

namespace {

constexpr double kBarsHeight = 64;
constexpr double kPhotoHeight = 250;

}  // namespace

std::shared_ptr<VehiclePhotoOverlay> VehiclePhotoOverlay::show(ui::View& pageView, const std::string& routeId,
                                                               const std::string& segmentId,
                                                               const RealtimeBusRecord& vehicle) {
  auto overlay = std::make_shared<VehiclePhotoOverlay>(ui::Rect{0, 0, pageView.frame().width(),
                                                                pageView.frame().height()});
  // Building waits until make_shared has returned: build() calls shared_from_this(), which throws
  // while no shared_ptr owns the view, as in the constructor.
  overlay->build();
  pageView.addSubview(overlay);
  overlay->spinner_ = ProgressHud::showHUDAddedTo(overlay, ProgressHud::kWaitLabel, true);
  overlay->spinner_->setTag(kSpinnerTag);
  // The callbacks hold the overlay weakly, so a reply or failure that comes after it is gone does
  // nothing.
  std::weak_ptr<VehiclePhotoOverlay> weak = overlay;
  overlay->requests_.send(
      PageRequests::Request(BusServiceUrls::Query_GetPic(routeId, segmentId, vehicle.StationID, vehicle.BusID))
          .timeout(kTimeout)
          .expects(PageRequests::Expects::Text),
      [weak](const Json& reply) {
        // A JSON string is taken as its content, any other JSON as its serialized text, so
        // photoArrived gets a string either way.
        if (auto self = weak.lock()) self->photoArrived(reply.is_string() ? reply.get<std::string>() : reply.dump());
      },
      [weak] {
        if (auto self = weak.lock()) self->removeSpinner();
      });
  return overlay;
}

VehiclePhotoOverlay::VehiclePhotoOverlay(ui::Rect frame) : ui::View(frame) {}

void VehiclePhotoOverlay::build() {
  setBackgroundColor(ui::Color::rgb(0, 0, 0, 0.4));
  std::weak_ptr<VehiclePhotoOverlay> weak = std::static_pointer_cast<VehiclePhotoOverlay>(shared_from_this());
  setTapAction([weak] {
    // The tap hides the overlay but leaves it in the page's view tree.
    if (auto self = weak.lock()) self->setHidden(true);
  });
  // Centres the photo in the height left below the bars: a window height of 568 would give (568 -
  // 64 - 250) / 2 = 127.
  const double top = (ui::Window::kScreenHeight - kBarsHeight - kPhotoHeight) / 2;
  imageView_ = std::make_shared<ui::ImageView>(ui::Rect{10, top, 300, kPhotoHeight});
  imageView_->setImage(ui::Image::named("abcd"));
  addSubview(imageView_);
  // Placed in the image view's coordinates: 230 + 20 = 250, so the note ends at the photo's lower
  // edge.
  noteLabel_ = std::make_shared<ui::Label>(ui::Rect{0, 230, 300, 20});
  noteLabel_->setText("图片已虚化处理");
  noteLabel_->setTextColor(ui::Color::whiteColor());
  noteLabel_->setTextAlignment(ui::TextAlignment::Center);
  noteLabel_->setFont(ui::Font::system(12));
  noteLabel_->setBackgroundColor(ui::Color::rgb(183, 183, 181));
  // Hidden while the placeholder shows; photoArrived reveals it.
  noteLabel_->setHidden(true);
  imageView_->addSubview(noteLabel_);
}

// The service wraps the address in quotes and escapes its slashes.
void VehiclePhotoOverlay::photoArrived(const std::string& reply) {
  std::string address = reply;
  // Strips the wrapping, so "photos\/a.jpg" with its quotes becomes photos/a.jpg, and a reply of
  // two quotes becomes empty and selects the no-photo picture.
  std::erase_if(address, [](char c) { return c == '\\' || c == '"'; });
  noteLabel_->setHidden(false);
  if (address.empty()) {
    imageView_->setImage(ui::Image::named("noImage3.png"));
  } else {
    ui::ImageLoader::shared().setImage(imageView_, address);
  }
  removeSpinner();
}

void VehiclePhotoOverlay::removeSpinner() {
  if (spinner_) spinner_->removeFromSuperview();
}
