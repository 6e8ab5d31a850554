#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PageActions.h"
#include "SearchListFrame.h"
#include "SearchResultTab.h"
#include "mapkit/PoiInfo.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

class NearbyPlacePages;
namespace mapkit {
class MapView;
}

// The map tab of the point search page "周边": the map kit's places for the
// keyword around the map's centre, ten a page, over a map that shows through
// below the last row. A tapped place goes to the point search page, with the
// end it is for.
class ZuVoMoHu : public SearchResultTab, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  static constexpr const char* kTitle = "周边";
  static constexpr const char* kCellIdentifier = "Cell";
  // The keyword that stands for the rider's own position: nothing to search.
  static constexpr const char* kOwnPosition = "当前位置";
  static constexpr double kZoomLevel = 16;

  ZuVoMoHu();
  ~ZuVoMoHu() override;

  struct Events {
    std::function<void(End end, const mapkit::PoiInfo& place)> placeChosen;
  };

  void setEvents(Events events) { events_ = std::move(events); }

  const std::vector<mapkit::PoiInfo>& poiList() const;
  int curPage() const;
  const std::shared_ptr<mapkit::MapView>& mapView() const { return mapView_; }
  const SearchListFrame& frame() const { return frame_; }

  // Sends the request of the next page.
  void sousuola();

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override;
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return SearchListFrame::kRowHeight; }
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewControllerWillBeReleased() override;

 private:
  void ADDtubamap();

  Events events_;
  PageActions actions_{*this};
  SearchListFrame frame_{*this, actions_};
  std::shared_ptr<NearbyPlacePages> pages_;
  std::shared_ptr<mapkit::MapView> mapView_;
};
