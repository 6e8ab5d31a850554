#pragma once

#include <functional>

class FramedPage;

// The bar of a result page that brings its own back button (a 44 x 44
// "back.png" button) in place of the frame's, with the opener's title and
// no button on the right.
class OwnBackButton {
 public:
  static void install(FramedPage& page, std::function<void()> pressed);
};
