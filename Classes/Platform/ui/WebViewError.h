#pragma once

#include <string>

namespace ui {

// Why a web view could not show what it was asked to load: the text is
// meant for the rider (an alert's message).
struct WebViewError {
  std::string description;
  // The address that failed; empty for an HTML text.
  std::string url;
};

}  // namespace ui
