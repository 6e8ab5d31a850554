/*
 * Places a photo area and a close button, asks the service for the address of one vehicle's photo
 * and passes that address to the image loader. The ids that make sets go into the query, so they
 * have to be in place before viewDidLoad, which sends the request itself.
 */
#include "ImageViewController.h"

#include "BusServiceUrls.h"
#include "Console.h"
#include "NavigationBars.h"
#include "ReplyReader.h"
#include "ui/Button.h"
#include "ui/ImageLoader.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

constexpr double kBarsHeight = 64;
constexpr double kPhotoX = 10;
constexpr double kPhotoWidth = 300;
constexpr double kCloseButtonGap = 12;
constexpr double kCloseButtonHeight = 36;

}  // namespace

std::shared_ptr<ui::ViewController> ImageViewController::make(const ImageViewControllerLink& link) {
  auto page = std::make_shared<ImageViewController>();
  page->setRouteID(link.RouteID);
  page->setSegmentid(link.Segmentid);
  page->setStaionId(link.StaionId);
  page->setBusid(link.Busid);
  return page;
}

void ImageViewController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);

  // Centres the photo in the height left beside the bars. With a screen height of 568 this gives
  // (568 - 64 - 250) / 2 = 127, and the button then starts at 127 + 250 + 12 = 389.
  const double top = (ui::Window::kScreenHeight - kBarsHeight - kPhotoHeight) / 2;
  img_ = std::make_shared<ui::ImageView>(ui::Rect{kPhotoX, top, kPhotoWidth, kPhotoHeight});
  img_->setContentMode(ui::ContentMode::AspectFit);
  view()->addSubview(img_);

  b_ = std::make_shared<ui::Button>(
      ui::Rect{kPhotoX, top + kPhotoHeight + kCloseButtonGap, kPhotoWidth, kCloseButtonHeight});
  b_->setTitle("关闭");
  b_->setTitleColor(ui::Color::whiteColor());
  b_->setBackgroundColor(ui::Color::rgb(0, 159, 162));
  b_->setCornerRadius(4);
  b_->addTarget(weakSelf(this), &ImageViewController::btnActin);
  view()->addSubview(b_);

  // Comes last because the request blocks and its reply handler sets the picture on img_, which
  // must exist by then.
  request();
}

void ImageViewController::request() {
  const std::string url = BusServiceUrls::Query_GetPic(routeID_, segmentid_, staionId_, busid_);
  platform::Console::log(url);
  requests_.send(PageRequests::Request(url).timeout(kTimeout).expects(PageRequests::Expects::Text).blocking(),
                 [this](const Json& reply) {
                   // The string holds the raw body, still with the quotes of the service's own
                   // literal, which the next method parses.
                   if (reply.is_string()) zhaiDianRequestFinished(reply.get<std::string>());
                 });
}

void ImageViewController::zhaiDianRequestFinished(const std::string& reply) {
  // The service answers with a JSON string literal; any other body is a
  // failure and, like one, changes nothing.
  const Value literal = net::ReplyReader::json(reply);
  if (!literal || !literal->is_string()) return;
  const std::string address = net::ReplyReader::urlReply(reply);
  platform::Console::log("response==" + address);
  // With no address there is nothing to load, so the placeholder becomes the picture itself.
  if (address.empty()) {
    img_->setImage(ui::Image::named(kNoPhoto));
  } else {
    ui::ImageLoader::shared().setImage(img_, address, ui::Image::named(kNoPhoto));
  }
}

// The page is only ever pushed here, so closing it pops it.
void ImageViewController::btnActin() {
  if (auto navigation = navigationController()) navigation->popViewController(false);
}
