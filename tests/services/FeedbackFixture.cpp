/*
 * Builds and tears down the application state that feedback page tests share: images, a fresh
 * registry filled with the catalogue's pages, and a navigation stack on show. The static helpers
 * read toasts and bar images back from it.
 */
#include "FeedbackFixture.h"

#include <algorithm>

#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"

FeedbackFixture::FeedbackFixture() {
  ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
  ui::Application::shared().launch(nullptr);
  // The reset comes before the registration, so that no entry of an earlier test remains; the
  // destructor resets again for the test that follows.
  PageRegistry::resetShared();
  PageCatalogue::registerAll(PageRegistry::shared());
  navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  show(navigation);
}

FeedbackFixture::~FeedbackFixture() {
  PageRegistry::resetShared();
  ui::Image::setSearchPath("");
}

std::string FeedbackFixture::serviceUrl(const std::string& operationAndQuery) {
  return std::string(kServer) + "BusService/" + operationAndQuery;
}

// A button set as the item's custom view takes precedence over the item's own image. A null item
// gives an empty name.
std::string FeedbackFixture::barImage(const std::shared_ptr<ui::BarButtonItem>& item) {
  if (!item) return {};
  auto button = std::dynamic_pointer_cast<ui::Button>(item->customView());
  return button ? button->image().name() : item->image().name();
}

bool FeedbackFixture::toasted(const std::string& text) {
  const auto& toasts = ui::Application::shared().toasts();
  // The whole text must match; a toast that merely contains it does not count.
  return std::any_of(toasts.begin(), toasts.end(), [&](const ui::ToastRecord& toast) { return toast.text == text; });
}

std::size_t FeedbackFixture::toastCount() { return ui::Application::shared().toasts().size(); }

std::shared_ptr<ui::ViewController> FeedbackFixture::topPage() const { return navigation->topViewController(); }
