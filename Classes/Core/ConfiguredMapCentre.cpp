/*
 * Reads the configured longitude and latitude as degrees, and falls back to a default-constructed
 * coordinate when either is absent.
 */
#include "ConfiguredMapCentre.h"

#include "Config.h"
#include "RecordFields.h"

Coordinate2D ConfiguredMapCentre::coordinate() {
  Config& config = Config::sharedConfig();
  const Value lon = config.lon();
  const Value lat = config.lat();
  if (!lon || !lat) return {};
  return Coordinate2D{RecordFields::degreesOf(*lat), RecordFields::degreesOf(*lon)};
}
