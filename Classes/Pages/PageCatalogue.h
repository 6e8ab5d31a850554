#pragma once

class PageRegistry;

// The composition root's list of openable pages: every page that is built
// in adds its maker here, one line each, and the application registers them
// all at launch. This folder may include every layer; no layer includes it.
class PageCatalogue {
 public:
  static void registerAll(PageRegistry& registry);
};
