#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "InterfaceTraffic.h"
#include "PageLinks.h"
#include "UiFixture.h"
#include "ui/NavigationController.h"

namespace ui {
class BarButtonItem;
class RadialMenu;
}  // namespace ui

// The headless world of the about, QR, start-page, traffic and version
// pages: a navigation stack on a visible window, the project's images, the
// built-in pages (feedback opens a stand-in that keeps its link) and the
// interface counters of a made-up machine.
class AboutPagesFixture : public UiFixture {
 protected:
  AboutPagesFixture();
  ~AboutPagesFixture() override;

  // Opens the page for the link on the stack and runs what is due.
  template <class Page>
  std::shared_ptr<Page> open(const PageLink& link) {
    return std::dynamic_pointer_cast<Page>(openPage(link));
  }
  std::shared_ptr<ui::ViewController> openPage(const PageLink& link);
  std::shared_ptr<ui::ViewController> topPage() const { return navigation->topViewController(); }
  // Opens the popup menu and chooses the item.
  bool chooseMenuItem(const std::shared_ptr<ui::RadialMenu>& menu, int index);
  const std::vector<TravellingRouteTableViewLink>& feedbackOpened() const { return *feedback_; }
  // The files the sharing kit wrote.
  static std::vector<std::filesystem::path> outbox();
  static std::string barImage(const std::shared_ptr<ui::BarButtonItem>& item);
  // From now on the machine's interfaces are these (nothing: unreadable).
  void setInterfaces(std::optional<std::vector<platform::InterfaceTraffic>> interfaces);

  std::shared_ptr<ui::NavigationController> navigation;

 private:
  std::shared_ptr<std::vector<TravellingRouteTableViewLink>> feedback_ =
      std::make_shared<std::vector<TravellingRouteTableViewLink>>();
  std::shared_ptr<std::optional<std::vector<platform::InterfaceTraffic>>> interfaces_ =
      std::make_shared<std::optional<std::vector<platform::InterfaceTraffic>>>(std::vector<platform::InterfaceTraffic>{});
};
