#pragma once

#include <memory>
#include <string>

#include "UiFixture.h"
#include "Value.h"

namespace ui {
class BarButtonItem;
class NavigationController;
}  // namespace ui

// The headless world of the feedback pages: an active application with a
// visible key window holding a navigation stack over a plain home page,
// the project's images, and every built-in page in the registry.
class FeedbackFixture : public UiFixture {
 protected:
  FeedbackFixture();
  ~FeedbackFixture() override;

  // The service URL of an operation, as the fake transport sees it.
  static std::string serviceUrl(const std::string& operationAndQuery);
  // The image name of a bar button.
  static std::string barImage(const std::shared_ptr<ui::BarButtonItem>& item);
  // Whether a toast with this text appeared since the test began.
  static bool toasted(const std::string& text);
  static std::size_t toastCount();
  std::shared_ptr<ui::ViewController> topPage() const;

  std::shared_ptr<ui::NavigationController> navigation;
};
