#include "DemoPoiObject.h"

DemoPoiObject& DemoPoiObject::sharedDemoPoiObject() {
  // A function-local static is created under the compiler's own lock, so two
  // first calls at once still create a single instance; it is never released.
  static DemoPoiObject* const instance = new DemoPoiObject();
  return *instance;
}
