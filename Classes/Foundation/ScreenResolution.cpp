/*
 * Sorts a screen into one of five classes by idiom, scale and pixel height.
 */
#include "ScreenResolution.h"

#include "ui/Renderer.h"
#include "ui/Window.h"

ScreenResolution::Screen ScreenResolution::mainScreen() {
  return Screen{ui::Window::kScreenHeight, ui::Renderer::kDefaultScale, Idiom::Phone};
}

int ScreenResolution::classify(const Screen& screen) {
  if (!isPhone(screen)) return screen.scale ? 5 : 4;
  if (!screen.scale) return 1;
  // 480 points at scale 2 give 960 pixels, class 2; 568 give 1136, class 3.
  const double pixels = screen.height * *screen.scale;
  if (pixels <= 480) return 1;
  if (pixels <= 960) return 2;
  return 3;
}
