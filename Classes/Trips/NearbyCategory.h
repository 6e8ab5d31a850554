#pragma once

#include "NearbySearchKind.h"
#include "ui/Color.h"

// One category button of the nearby category panel: the kind of place it
// searches for and how its button looks. Its title, the kind's name, is also
// the map kit's keyword for the place kinds.
struct NearbyCategory {
  NearbySearchKind::Kind kind;
  ui::Color titleColor;
  const char* icon;

  const char* title() const { return NearbySearchKind::title(kind); }
};
