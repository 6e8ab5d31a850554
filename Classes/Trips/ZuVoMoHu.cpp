/*
 * Shows a paged list of places over a fixed map and reports the tapped one. Loading the view
 * builds the list, then the map, then asks for the first page; reaching for more rows runs the
 * same request again. The rows live in the shared pages_ object, which reloads the table through
 * the callback it was given, and the table methods read them from there.
 */
#include "ZuVoMoHu.h"

#include "ConfiguredMapCentre.h"
#include "ListTables.h"
#include "NearbyPlacePages.h"
#include "ZuVoMoHuCell.h"
#include "mapkit/MapView.h"
#include "ui/TableView.h"

ZuVoMoHu::ZuVoMoHu() {
  pages_ = std::make_shared<NearbyPlacePages>(*this, frame_, [this] { frame_.table()->reloadData(); });
}

ZuVoMoHu::~ZuVoMoHu() = default;

const std::vector<mapkit::PoiInfo>& ZuVoMoHu::poiList() const { return pages_->rows(); }

int ZuVoMoHu::curPage() const { return pages_->curPage(); }

void ZuVoMoHu::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::whiteColor());
  dressAsPage(kTitle);
  auto page = weakSelf(this);
  // Holds the page weakly, so the list's callback does not keep it alive.
  auto table = frame_.buildList(view()->bounds(), [page] {
    if (auto self = page.lock()) self->sousuola();
  });
  ListTables::wire(*table, weakSelf(this));
  // The tab is shown inside the point search page, which never tells it it
  // appears: it hears its searches from the start.
  pages_->listen(true);
  ADDtubamap();
}

void ZuVoMoHu::viewWillAppear(bool animated) {
  SearchResultTab::viewWillAppear(animated);
  pages_->listen(true);
}

void ZuVoMoHu::viewControllerWillBeReleased() { pages_->listen(false); }

void ZuVoMoHu::ADDtubamap() {
  // The map is built once; a repeated call only renews the keyword and asks again.
  if (!mapView_) {
    mapView_ = std::make_shared<mapkit::MapView>(view()->bounds());
    mapView_->setZoomLevel(kZoomLevel);
    // Where the deployment is, to the full decimals it names.
    mapView_->setCenterCoordinate(ConfiguredMapCentre::coordinate());
    // Touches are off, so the rider cannot drag the centre that sousuola searches around.
    mapView_->setUserInteractionEnabled(false);
    view()->insertSubview(mapView_, 0);
  }
  pages_->setKeyword(StationName());
  sousuola();
}

void ZuVoMoHu::sousuola() {
  // Leaves before any area is set, so own position never sends a request.
  if (StationName() == kOwnPosition) return;
  pages_->setArea(mapView_->centerCoordinate(), std::nullopt);
  pages_->loadMoreData();
}

int ZuVoMoHu::numberOfRows(ui::TableView&, int) { return static_cast<int>(pages_->rows().size()); }

std::shared_ptr<ui::TableViewCell> ZuVoMoHu::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<ZuVoMoHuCell>(kCellIdentifier);
  if (!cell) cell = std::make_shared<ZuVoMoHuCell>(kCellIdentifier);
  const auto& rows = pages_->rows();
  // A row outside the current list leaves the cell without new text instead of reading past the
  // end.
  if (indexPath.row >= 0 && indexPath.row < static_cast<int>(rows.size()))
    cell->setpoiFavorite(rows[static_cast<std::size_t>(indexPath.row)]);
  return cell;
}

void ZuVoMoHu::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  const auto& rows = pages_->rows();
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows.size())) return;
  // A copy: the receiver closes this page.
  const mapkit::PoiInfo place = rows[static_cast<std::size_t>(indexPath.row)];
  if (events_.placeChosen) events_.placeChosen(end(), place);
}
