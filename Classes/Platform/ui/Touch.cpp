/*
 * Converts a touch's stored window points into a view's coordinates; a null view gets the window
 * point unchanged.
 */
#include "ui/Touch.h"

#include "ui/View.h"

namespace ui {

Point Touch::locationInView(const View* inView) const {
  return inView ? inView->convertPointFromView(location, nullptr) : location;
}

Point Touch::previousLocationInView(const View* inView) const {
  return inView ? inView->convertPointFromView(previousLocation, nullptr) : previousLocation;
}

}  // namespace ui
