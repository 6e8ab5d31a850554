#include "SearchResult.h"

#include "NavigationBars.h"

std::shared_ptr<SearchResult> SearchResult::make() { return std::make_shared<SearchResult>(); }

std::shared_ptr<ui::ViewController> SearchResult::make(const SearchResultLink& link) {
  auto page = make();
  page->setNumuber(link.numuber);
  page->setStationName(link.StationName);
  return page;
}

void SearchResult::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);
}
