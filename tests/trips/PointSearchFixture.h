#pragma once

#include <string>
#include <vector>

#include "UiFixture.h"
#include "Value.h"
#include "ui/NavigationController.h"

// The world of the point search pages: a navigation stack over a plain root
// page, the map kit's server on the bus service's host, and a configured
// position with decimals.
class PointSearchFixture : public UiFixture {
 protected:
  static constexpr const char* kPlacesUrl = "http://bus.test/map/place/nearby/*";
  static constexpr double kConfiguredLat = 36.9;
  static constexpr double kConfiguredLon = 120.4;

  PointSearchFixture();

  // A page answer of the map server with the places named, the first one
  // without an address.
  static std::string placesPage(const std::vector<std::string>& names);
  void answerPlaces(const std::vector<std::string>& names);
  std::vector<std::string> placeRequests();
  std::vector<std::string> toasts() const;
  std::shared_ptr<ui::View> overlay() const;

  std::shared_ptr<ui::ViewController> root;
  std::shared_ptr<ui::NavigationController> navigation;
};
