#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Coordinate2D.h"

namespace mapkit {
class Annotation;
class AnnotationView;
class MapView;
struct MapPoi;
struct PoiInfo;
struct ReverseGeoCodeResult;
}  // namespace mapkit
struct LineStationRecord;
class NearbyPointLookup;
class NearbyPointPanel;
struct NearbyEntry;

// The nearby map's panel point: the point the point panel names, marked on
// the map beside the mark of the rider's own position. The rider's position
// is the panel point until the rider or the opener chooses one (a labelled
// place, a list entry, the given station); a tapped place is looked up
// after a short delay, unless a point-panel button comes first. Its
// NearbyPointLookup has the rider's position and the points' addresses; a
// point whose address could not be had is named by its coordinates, and
// its owner hears of the failure (addressFailed) to tell the rider.
class NearbyPanelPoint : public std::enable_shared_from_this<NearbyPanelPoint> {
 public:
  static constexpr const char* kOwnPosition = "我的位置";
  // The delay before a tap on a labelled place is handled.
  static constexpr double kTapDelay = 0.3;

  NearbyPanelPoint(std::shared_ptr<mapkit::MapView> map, std::shared_ptr<NearbyPointPanel> panel,
                   std::function<void()> addressFailed);
  ~NearbyPanelPoint();

  // Starts locating the rider.
  void start();
  // Stops locating and looking up.
  void stop();

  void tapped(const mapkit::MapPoi& place);
  // A point-panel button, which takes the place of a tap still waiting.
  void panelButtonPressed() { panelButtonPressed_ = true; }
  // False before the first fix.
  bool chooseOwnPosition();
  void choosePlace(const mapkit::PoiInfo& place);
  // Null only takes the marks away.
  void chooseEntry(const NearbyEntry* entry);
  // A line's station, marked as a station entry of the service and shown in
  // the panel, ready for the panel's searches and route.
  void chooseStation(const LineStationRecord& station);
  void removeMarksButOwnPosition();

  Coordinate2D point() const { return point_; }
  const NearbyPointLookup& lookup() const { return *lookup_; }
  bool isPanelButtonPressed() const { return panelButtonPressed_; }
  const std::shared_ptr<mapkit::Annotation>& ownPosition() const { return ownPosition_; }

  // The view of a mark, the own position's with its callout.
  static std::shared_ptr<mapkit::AnnotationView> viewFor(mapkit::MapView& map,
                                                         const std::shared_ptr<mapkit::Annotation>& mark);

 private:
  // A position fix: the own position's mark, and the panel point unless one
  // was chosen.
  void located(Coordinate2D position);
  // The nearest place of the address found, else only the map centred there;
  // every mark goes first, the own position's too.
  void showAddress(const mapkit::ReverseGeoCodeResult& result);
  // A point whose address is not known, named by its coordinates.
  void showWithoutAddress(Coordinate2D point);
  void tapDue();
  void markOwnPosition(Coordinate2D position);
  void markPoint(Coordinate2D point, const std::string& title, const std::string& detail);
  void removeEverything();

  std::shared_ptr<mapkit::MapView> map_;
  std::shared_ptr<NearbyPointPanel> panel_;
  std::function<void()> addressFailed_;
  std::shared_ptr<NearbyPointLookup> lookup_;
  Coordinate2D point_;
  bool chosen_ = false;
  bool panelButtonPressed_ = false;
  std::shared_ptr<mapkit::Annotation> ownPosition_;
};
