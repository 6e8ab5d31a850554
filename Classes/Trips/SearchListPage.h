#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Coordinate2D.h"
#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "SearchListFrame.h"
#include "SearchListPageDelegate.h"
#include "ui/RadialMenuDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

class NearbyPlacePages;

// The nearby place list "周边": the map kit's places for a keyword, ten a
// page, numbered from 1 on each page. It opens on the places its opener
// found and asks for the first page again at once; each answer replaces the
// rows. A tapped place goes to the delegate and the list closes.
class SearchListPage : public FramedPage,
                       public ui::TableViewDataSource,
                       public ui::TableViewDelegate,
                       public ui::RadialMenuDelegate {
 public:
  static constexpr const char* kTitle = "周边";
  static constexpr const char* kCellIdentifier = "Cell";

  static std::shared_ptr<ui::ViewController> make(const SearchListPageLink& link);

  SearchListPage();
  ~SearchListPage() override;

  // Inputs, set before the page is pushed.
  void setSearchKeyword(std::string keyword) { searchKeyword_ = std::move(keyword); }
  void setDelegate(std::weak_ptr<SearchListPageDelegate> delegate) { delegate_ = std::move(delegate); }
  void setPoiList(std::vector<mapkit::PoiInfo> places);
  // Where the opener searched: around the centre (the configured position
  // when not given), within the radius in metres (the map kit's own when
  // not given). Further pages search the same area.
  void setSearchArea(Coordinate2D centre, std::optional<int> radius = std::nullopt) {
    searchCenter_ = centre;
    searchRadius_ = radius;
  }

  const std::string& searchKeyword() const { return searchKeyword_; }
  const std::vector<mapkit::PoiInfo>& poiList() const;
  int curPage() const;
  const SearchListFrame& frame() const { return frame_; }

  void loadMoreData();
  std::string shareText() const;

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override;
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return SearchListFrame::kRowHeight; }
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  std::string searchKeyword_;
  std::weak_ptr<SearchListPageDelegate> delegate_;
  std::optional<Coordinate2D> searchCenter_;
  std::optional<int> searchRadius_;
  PageActions actions_{*this};
  SearchListFrame frame_{*this, actions_};
  std::shared_ptr<NearbyPlacePages> pages_;
};
