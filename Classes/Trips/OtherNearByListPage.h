#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FramedPage.h"
#include "NearbyEntry.h"
#include "OtherNearByListPageDelegate.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "SearchListFrame.h"
#include "ui/RadialMenuDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

// The own-server nearby list "周边": the whole answer of one of the nearby
// page's service searches (bus stations, IC-card top-up points or bicycle
// rental points), numbered from 1. It asks for nothing and never loads
// more. A tapped entry goes to the delegate as it came and the list closes.
class OtherNearByListPage : public FramedPage,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate,
                            public ui::RadialMenuDelegate {
 public:
  static constexpr const char* kTitle = "周边";
  static constexpr const char* kCellIdentifier = "Cell";

  // Lists the link's places of its kind; a place of another kind makes no row.
  static std::shared_ptr<ui::ViewController> make(const OtherNearByListPageLink& link);

  // Inputs, set before the page is pushed.
  void setDelegate(std::weak_ptr<OtherNearByListPageDelegate> delegate) { delegate_ = std::move(delegate); }
  void setPoiList(std::vector<NearbyEntry> entries) { poiList_ = std::move(entries); }
  // 0 bus stations, 1 IC-card top-up points, 2 bicycle rental points.
  void setBusOrICOrCycle(int kind) { busOrICOrCycle_ = kind; }

  // Replaces the entries shown.
  void didReversePoiQueryResult(std::vector<NearbyEntry> entries);

  const std::vector<NearbyEntry>& poiList() const { return poiList_; }
  int busOrICOrCycle() const { return busOrICOrCycle_; }
  const SearchListFrame& frame() const { return frame_; }
  std::string shareText() const;

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(poiList_.size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return SearchListFrame::kRowHeight; }
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

 protected:
  void viewDidLoad() override;

 private:
  const NearbyEntry* entryAt(int row) const;

  std::vector<NearbyEntry> poiList_;
  int busOrICOrCycle_ = 0;
  std::weak_ptr<OtherNearByListPageDelegate> delegate_;
  PageActions actions_{*this};
  SearchListFrame frame_{*this, actions_};
};
