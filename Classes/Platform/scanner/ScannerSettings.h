#pragma once

#include <string>

namespace scanner {

// How a scanner screen is set up by the page that opens it.
struct ScannerSettings {
  bool showsCancelButton = true;
  // Bar codes besides two-dimensional codes.
  bool oneDimensionalMode = false;
  // The only reader there is: QR codes.
  bool qrReader = true;
  // The application sound played when a code is read; empty for none.
  std::string soundName = "beep-beep";
  std::string soundType = "caf";
};

}  // namespace scanner
