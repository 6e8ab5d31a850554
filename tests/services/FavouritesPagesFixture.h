#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "PageLinks.h"
#include "UiFixture.h"
#include "ui/NavigationController.h"

// A page that a services page opened by its link, standing in for the
// real one: it remembers the link it was made from.
class FavouritesStandIn : public ui::ViewController {
 public:
  explicit FavouritesStandIn(PageLink opened) : link(std::move(opened)) {}
  PageLink link;
};

// The headless world of the favourites, article and web pages: the project's images, a
// navigation stack on the window under a plain root page, and stand-ins
// registered for the pages they open.
class FavouritesPagesFixture : public UiFixture {
 protected:
  FavouritesPagesFixture();
  ~FavouritesPagesFixture() override;

  // The registry makes a stand-in for each of these classes.
  void standInFor(std::initializer_list<const char*> classNames);
  // Pushes the page without animation and runs what it started.
  void push(const std::shared_ptr<ui::ViewController>& page);
  // The link of the stand-in on top of the stack, if one is there.
  std::optional<PageLink> openedLink() const;

  std::shared_ptr<ui::NavigationController> navigation;
};
