/*
 * Keeps one current point in step with the map's marks and the point panel's two labels. Position
 * fixes, taps and choices set the point. Some mark it at once from data already at hand, others
 * ask the lookup, whose later answer clears the map and marks it. The chosen flag decides whether
 * a new fix may still move the point. start() has to run before the own position is chosen or a
 * tap comes due, since it creates the lookup.
 */
#include "NearbyPanelPoint.h"

#include <sstream>
#include <vector>

#include "Console.h"
#include "CoordinateText.h"
#include "LineStationRecord.h"
#include "NearbyEntry.h"
#include "NearbyEntryTexts.h"
#include "NearbyPointLookup.h"
#include "NearbyPointPanel.h"
#include "RunLoop.h"
#include "WeakCallback.h"
#include "mapkit/AnnotationView.h"
#include "mapkit/MapPoi.h"
#include "mapkit/MapView.h"
#include "mapkit/ReverseGeoCodeResult.h"
#include "ui/Label.h"

namespace {

// Separate reuse identifiers keep the views of the two sorts of mark in separate pools.
constexpr const char* kOwnMarkId = "own";
constexpr const char* kPlainMarkId = "mark";

// The mark of the rider's own position, told apart from the plain marks.
class OwnPositionMark : public mapkit::Annotation {};

}  // namespace

NearbyPanelPoint::NearbyPanelPoint(std::shared_ptr<mapkit::MapView> map, std::shared_ptr<NearbyPointPanel> panel,
                                   std::function<void()> addressFailed)
    : map_(std::move(map)), panel_(std::move(panel)), addressFailed_(std::move(addressFailed)) {}

NearbyPanelPoint::~NearbyPanelPoint() = default;

// Needs the object to be held by a shared_ptr already, as the callbacks are made from
// weak_from_this(). Being weak, they don't form an ownership cycle with the lookup this object
// holds.
void NearbyPanelPoint::start() {
  const auto self = weak_from_this();
  lookup_ = std::make_shared<NearbyPointLookup>(
      NearbyPointLookup::Events{.located = weakCallback(self, &NearbyPanelPoint::located),
                                .addressFound = weakCallback(self, &NearbyPanelPoint::showAddress),
                                .addressFailed = weakCallback(self, &NearbyPanelPoint::showWithoutAddress)});
  lookup_->start();
  map_->setShowsUserLocation(false);
  map_->setShowsUserLocation(true);
}

void NearbyPanelPoint::stop() {
  if (lookup_) lookup_->stop();
}

void NearbyPanelPoint::located(Coordinate2D position) {
  // Once a point is chosen, a fix only moves the own position's mark; the point and the panel stay
  // as they are.
  if (!chosen_) {
    point_ = position;
    lookup_->lookUp(position);
  }
  markOwnPosition(position);
}

void NearbyPanelPoint::tapped(const mapkit::MapPoi& place) {
  point_ = place.pt;
  // Set at the tap, not after the delay, so a fix arriving in between cannot replace the tapped
  // point.
  chosen_ = true;
  std::ostringstream line;
  line << "onClickedMapPoi " << place.text << " (" << place.pt.latitude << ", " << place.pt.longitude << ") zoom "
       << map_->zoomLevel() << " rotation 0 overlook 0";
  platform::Console::log(line.str());
  platform::RunLoop::main().after(kTapDelay, weakCallback(weak_from_this(), &NearbyPanelPoint::tapDue));
}

void NearbyPanelPoint::tapDue() {
  panel_->setHidden(false);
  // The button press is used up here: this tap shows the panel but asks for no address, and the
  // next one is looked up again.
  if (panelButtonPressed_) {
    panelButtonPressed_ = false;
    return;
  }
  lookup_->lookUp(point_);
}

// Its name and position, and the memo only when its entry has one.
void NearbyPanelPoint::chooseStation(const LineStationRecord& station) {
  // The raw record supplies the memo with its null or missing state, which decides the panel's
  // detail text; name and position are then taken from the station itself.
  NearbyStationRecord shown = NearbyStationRecord::from(station.raw);
  shown.StationName = station.StationName;
  shown.StationPostion = station.StationPostion;
  const NearbyEntry entry{shown};
  chooseEntry(&entry);
  panel_->setHidden(false);
}

// Marks nothing itself: the mark and the texts come with the lookup's answer. The chosen flag is
// left as it was, so if nothing was chosen before, later fixes still move the point.
bool NearbyPanelPoint::chooseOwnPosition() {
  if (!lookup_->hasPosition()) return false;
  point_ = lookup_->position();
  lookup_->lookUp(point_);
  return true;
}

void NearbyPanelPoint::choosePlace(const mapkit::PoiInfo& place) {
  removeMarksButOwnPosition();
  markPoint(place.pt, place.name, place.address.value_or(""));
  point_ = place.pt;
  chosen_ = true;
}

void NearbyPanelPoint::chooseEntry(const NearbyEntry* entry) {
  removeMarksButOwnPosition();
  // With null, the point, the chosen flag and the panel's texts keep their former values.
  if (!entry) return;
  const PositionRecord position = NearbyEntryTexts::position(*entry);
  const NearbyEntryTexts::Lines texts = NearbyEntryTexts::pointPanel(*entry);
  point_ = {position.Latitude, position.Longitude};
  chosen_ = true;
  markPoint(point_, texts.name, texts.detail);
}

void NearbyPanelPoint::markOwnPosition(Coordinate2D position) {
  // A new fix replaces the earlier mark, so own position marks don't pile up.
  if (ownPosition_) map_->removeAnnotation(ownPosition_);
  ownPosition_ = std::make_shared<OwnPositionMark>();
  ownPosition_->setCoordinate(position);
  ownPosition_->setTitle(kOwnPosition);
  map_->addAnnotation(ownPosition_);
}

// Also centres the map on the point. It fills the panel's labels but doesn't unhide the panel;
// callers that need it visible do so themselves.
void NearbyPanelPoint::markPoint(Coordinate2D point, const std::string& title, const std::string& detail) {
  auto mark = std::make_shared<mapkit::Annotation>();
  mark->setCoordinate(point);
  map_->setCenterCoordinate(point);
  map_->addAnnotation(mark);
  panel_->titleLabel()->setText(title);
  panel_->detailLabel()->setText(detail);
}

void NearbyPanelPoint::removeMarksButOwnPosition() {
  // Collected first and removed in one call, so the map's annotations don't change while they are
  // being walked. Before the first fix ownPosition_ is null and every mark is taken.
  std::vector<std::shared_ptr<mapkit::Annotation>> marks;
  for (const auto& mark : map_->annotations()) {
    if (mark != ownPosition_) marks.push_back(mark);
  }
  map_->removeAnnotations(marks);
}

void NearbyPanelPoint::showAddress(const mapkit::ReverseGeoCodeResult& result) {
  removeEverything();
  panel_->setHidden(false);
  map_->setCenterCoordinate(result.location);
  // With no place near the address, the labels keep their former texts and no mark is added.
  if (result.poiList.empty()) return;
  const mapkit::PoiInfo& nearest = result.poiList.front();
  markPoint(result.location, nearest.name, nearest.address.value_or(""));
}

void NearbyPanelPoint::showWithoutAddress(Coordinate2D point) {
  removeEverything();
  panel_->setHidden(false);
  // Longitude comes first in the title, then latitude; the detail line is emptied so no earlier
  // address stays under the coordinates.
  markPoint(point, CoordinateText::degrees(point.longitude) + ", " + CoordinateText::degrees(point.latitude), "");
  if (addressFailed_) addressFailed_();
}

void NearbyPanelPoint::removeEverything() {
  map_->removeAnnotations(map_->annotations());
  // Overlays go too, so whatever was drawn over the map for the former point disappears with its
  // marks.
  map_->removeOverlays(map_->overlays());
}

std::shared_ptr<mapkit::AnnotationView> NearbyPanelPoint::viewFor(mapkit::MapView& map,
                                                                  const std::shared_ptr<mapkit::Annotation>& mark) {
  const bool own = std::dynamic_pointer_cast<OwnPositionMark>(mark) != nullptr;
  const char* identifier = own ? kOwnMarkId : kPlainMarkId;
  auto view = map.dequeueReusableAnnotationViewWithIdentifier(identifier);
  if (view)
    view->setAnnotation(mark);
  else
    view = std::make_shared<mapkit::AnnotationView>(mark, identifier);
  // Set on new and reused views alike, so neither depends on what the view showed before.
  view->setImage(ui::Image::named(own ? "begin_point.png" : "icon_position.png"));
  view->setCanShowCallout(own);
  return view;
}
