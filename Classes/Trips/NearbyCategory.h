#pragma once

#include "NearbySearchKind.h"
#include "ui/Color.h"

// One category button of the nearby category panel: the kind of place it
// searches for and how its button looks. Its title is also the map kit's
// keyword for the place kinds.
struct NearbyCategory {
  NearbySearchKind::Kind kind;
  const char* title;
  ui::Color titleColor;
  const char* icon;
};
