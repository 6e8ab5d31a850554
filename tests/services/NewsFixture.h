#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PageLinks.h"
#include "UiFixture.h"
#include "ui/NavigationController.h"

namespace ui {
class RadialMenu;
}

// The headless world of the news pages: a fresh application with a visible
// key window holding a navigation stack, the project's images, and the
// built-in pages registered (feedback opens a stand-in that keeps its link).
class NewsFixture : public UiFixture {
 protected:
  NewsFixture();
  ~NewsFixture() override;

  // The service URL of an operation, as the fake transport sees it.
  static std::string serviceUrl(const std::string& operationAndQuery);
  // A news item as the service sends it.
  static Json newsItem(int id, const std::string& releaseTime = "2026-12-01 09:30:00");
  // Items id, id + 1, ... as one reply.
  static Json newsItems(int firstId, int count);

  // Opens the page for the link on the stack and runs what is due.
  std::shared_ptr<ui::ViewController> open(const PageLink& link);
  std::shared_ptr<ui::ViewController> topPage() const { return navigation->topViewController(); }
  // The links of the feedback pages opened so far.
  std::vector<TravellingRouteTableViewLink> feedbackOpened() const;
  // Opens the page's popup menu and chooses the item.
  bool chooseMenuItem(const std::shared_ptr<ui::RadialMenu>& menu, int index);

  std::shared_ptr<ui::NavigationController> navigation;

 private:
  std::shared_ptr<std::vector<TravellingRouteTableViewLink>> feedback_ =
      std::make_shared<std::vector<TravellingRouteTableViewLink>>();
};
