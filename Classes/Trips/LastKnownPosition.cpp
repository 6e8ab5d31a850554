/*
 * A longitude of exactly 0 means unknown, whatever the latitude; orCityCentre then falls back to
 * the configured centre.
 */
#include "LastKnownPosition.h"

#include "ConfiguredMapCentre.h"
#include "DemoPoiObject.h"

std::optional<Coordinate2D> LastKnownPosition::get() {
  const Coordinate2D known = DemoPoiObject::sharedDemoPoiObject().nowlocation();
  if (known.longitude == 0) return std::nullopt;
  return known;
}

Coordinate2D LastKnownPosition::orCityCentre() { return get().value_or(ConfiguredMapCentre::coordinate()); }
