/*
 * Passes a dropped file's path to the presented scanner screen, or logs the drop and returns false
 * when there is none.
 */
#include "desktop/PictureDrop.h"

#include "Console.h"
#include "scanner/ScannerScreen.h"

namespace desktop {

bool PictureDrop::deliver(const std::string& path) {
  auto screen = scanner::ScannerScreen::presented();
  if (!screen) {
    platform::Console::log("dropped " + path + ": only the QR scanner screen takes pictures, and none is open");
    return false;
  }
  screen->scanFile(path);
  return true;
}

}  // namespace desktop
