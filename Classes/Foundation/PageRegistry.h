#pragma once

#include "PageLinks.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ui {
class NavigationController;
class ViewController;
}  // namespace ui

// The pages the shell can open, by link (the home entries, the menus, the
// arrival notification, a page's own pushes) or by class name (a script's
// `open`). The composition root (PageCatalogue) registers a maker for each
// page that is built in; a link to a page without a maker opens nothing, so
// the shell runs before every page exists.
//
// A maker creates the page and applies the link's options before the
// page's view loads.
class PageRegistry {
 public:
  using Page = std::shared_ptr<ui::ViewController>;
  using Maker = std::function<Page(const PageLink& link)>;

  static PageRegistry& shared();
  // An empty registry in place of the shared one (for tests).
  static void resetShared();

  // The maker of the link's page, given the link's own type.
  template <class Link>
  void add(std::function<Page(const Link&)> maker) {
    add(Link::kClassName, [maker = std::move(maker)](const PageLink& link) { return maker(std::get<Link>(link)); });
  }
  // The maker of the page of this class, given any link to it.
  void add(const std::string& className, Maker maker);
  bool contains(const std::string& className) const { return makers_.count(className) != 0; }

  // A new page for the link, or null when its page is not built in.
  Page make(const PageLink& link) const;
  // Makes the link's page and pushes it; tells whether a page was pushed.
  bool push(const PageLink& link, ui::NavigationController* navigation, bool animated = true) const;

 private:
  std::map<std::string, Maker> makers_;
};
