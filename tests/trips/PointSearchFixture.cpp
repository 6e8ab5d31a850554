/*
 * Sets up the configured city and position, the map kit's server and a navigation stack in the
 * window, then offers canned place answers and reads back requests, toasts and the progress
 * overlay.
 */
#include "PointSearchFixture.h"

#include "ProgressHud.h"
#include "mapkit/CityMapStore.h"
#include "ui/Application.h"

PointSearchFixture::PointSearchFixture() {
  // The lat and lon texts must stay equal to kConfiguredLat and kConfiguredLon in the header.
  useConfig(Json{{"SERVERURL", kServer}, {"ADServiceURL", kAdServer}, {"AppName", "Zuvivudo"},
                 {"ChooseCity", "南京市"}, {"lat", "36.9"}, {"lon", "120.4"}});
  mapkit::CityMapStore::shared().configure(kServer, "南京市");
  root = std::make_shared<ui::ViewController>();
  navigation = std::make_shared<ui::NavigationController>(root);
  show(navigation);
}

std::string PointSearchFixture::placesPage(const std::vector<std::string>& names) {
  Json places = Json::array();
  double offset = 0;
  for (const auto& name : names) {
    // The list is still empty only for the first name, which therefore gets a null address.
    Json address = places.empty() ? Json(nullptr) : Json(name + "路1号");
    // Longitude comes first. The offset keeps places apart: the second lies at 118.781, 32.041.
    places.push_back({{"name", name}, {"address", address}, {"location", {118.78 + offset, 32.04 + offset}}});
    offset += 0.001;
  }
  return Json{{"total", names.size()}, {"page", 0}, {"pages", 1}, {"places", places}}.dump();
}

void PointSearchFixture::answerPlaces(const std::vector<std::string>& names) {
  transport().reply(kPlacesUrl, placesPage(names));
}

std::vector<std::string> PointSearchFixture::placeRequests() {
  return transport().requestedUrlsContaining("map/place/nearby");
}

std::vector<std::string> PointSearchFixture::toasts() const {
  std::vector<std::string> texts;
  for (const auto& toast : ui::Application::shared().toasts()) texts.push_back(toast.text);
  return texts;
}

std::shared_ptr<ui::View> PointSearchFixture::overlay() const { return window->viewWithTag(ProgressHud::kTag); }
