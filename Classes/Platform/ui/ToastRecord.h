#pragma once

#include <string>

namespace ui {

// A toast as the rider saw it: its text and when (run-loop time) it showed.
struct ToastRecord {
  std::string text;
  double time = 0;
};

}  // namespace ui
