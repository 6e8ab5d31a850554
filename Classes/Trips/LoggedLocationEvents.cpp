/*
 * Turns four location service callbacks into console lines and changes no state, so a subclass
 * need only handle the fixes.
 */
#include "LoggedLocationEvents.h"

#include <sstream>

#include "Console.h"
#include "mapkit/LocationService.h"

void LoggedLocationEvents::willStartLocatingUser(mapkit::LocationService&) { platform::Console::log("start locate"); }

void LoggedLocationEvents::didStopLocatingUser(mapkit::LocationService&) { platform::Console::log("stop locate"); }

void LoggedLocationEvents::didUpdateUserHeading(mapkit::LocationService&, const mapkit::UserLocation& fix) {
  std::ostringstream line;
  line << "heading is ";
  // The heading is optional; without one the line ends after "heading is ".
  if (fix.heading) line << *fix.heading;
  platform::Console::log(line.str());
}

// The error code is not logged.
void LoggedLocationEvents::didFailToLocateUserWithError(mapkit::LocationService&, int) {
  platform::Console::log("location error");
}
