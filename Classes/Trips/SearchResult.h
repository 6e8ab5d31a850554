#pragma once

#include <memory>
#include <string>

#include "FramedPage.h"
#include "PageLinks.h"
#include "SearchResultDelegate.h"

// The point search page "搜索结果": resolves a text of the trip page's
// start (number 1) or end (number 2) field into a station of the bus
// service or a place of the map, and hands the rider's choice back to its
// delegate before it closes.
class SearchResult : public FramedPage {
 public:
  static constexpr const char* kTitle = "搜索结果";

  static std::shared_ptr<SearchResult> make();
  static std::shared_ptr<ui::ViewController> make(const SearchResultLink& link);

  SearchResult() = default;

  // Inputs, set before the page is pushed.
  void setNumuber(int number) { numuber_ = number; }
  void setStationName(std::string name) { StationName_ = std::move(name); }
  void setDelegate(std::weak_ptr<SearchResultDelegate> delegate) { delegate_ = std::move(delegate); }

  int numuber() const { return numuber_; }
  const std::string& StationName() const { return StationName_; }

 protected:
  void viewDidLoad() override;

 private:
  int numuber_ = 1;
  std::string StationName_;
  std::weak_ptr<SearchResultDelegate> delegate_;
};
