#pragma once

#include <string>

namespace scanner {

class ScannerScreen;

// Hears what a scanner screen read. The screen stays up until its opener
// dismisses it.
class ScannerDelegate {
 public:
  virtual ~ScannerDelegate() = default;
  virtual void didScanResult(ScannerScreen& screen, const std::string& text) = 0;
  virtual void didCancel(ScannerScreen& screen) = 0;
};

}  // namespace scanner
