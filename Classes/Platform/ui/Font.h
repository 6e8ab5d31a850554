#pragma once

#include <string>

namespace ui {

// A font by family and size in points. The system font is the CJK sans
// family, so that Chinese text is legible wherever a page does not choose.
struct Font {
  static constexpr const char* kSystemFamily = "Noto Sans CJK SC";

  std::string family = kSystemFamily;
  double size = 17;
  bool bold = false;

  static Font system(double size) { return {kSystemFamily, size, false}; }
  static Font boldSystem(double size) { return {kSystemFamily, size, true}; }
  Font withSize(double newSize) const { return {family, newSize, bold}; }
  bool operator==(const Font&) const = default;
};

}  // namespace ui
