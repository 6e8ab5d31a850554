#pragma once

#include <memory>
#include <string>

#include "PageLinks.h"
#include "UiFixture.h"
#include "ui/NavigationController.h"

// The ad pages' headless world: a navigation stack on the window, the
// project's images, and a stand-in for the transit plan list that keeps the
// link it was opened with.
class AdsFixture : public UiFixture {
 protected:
  AdsFixture();
  ~AdsFixture() override;

  // An ad of the ad service, with the coordinates in whole units of
  // 1/100000 degree.
  static Json ad(int id, const std::string& type = "City");
  // A reply {"success": true, "data": [ad(first) ... ad(first + count - 1)]}.
  static std::string page(int first, int count);
  static std::string cityUrl(int page);
  static std::string clickUrl(const std::string& adid, const std::string& location);

  std::size_t clickReports() { return transport().requestedUrlsContaining("updateClickNum").size(); }
  // The plan list's link, when the top page is the stand-in.
  const BusroutesPageLink* openedRoute() const;
  std::vector<std::string> toasts() const;

  std::shared_ptr<ui::NavigationController> navigation;
};

namespace adstest {
// Stands in for the transit plan list; the namespace keeps it apart from the real page.
class BusroutesPage : public ui::ViewController {
 public:
  explicit BusroutesPage(BusroutesPageLink link) : link(std::move(link)) {}
  BusroutesPageLink link;
};
}  // namespace adstest
