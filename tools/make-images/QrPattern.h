#pragma once

#include <cairo.h>

#include <string>
#include <vector>

// A picture that looks like a QR symbol (finder, timing and alignment
// patterns, modules spread from the given text) without encoding it.
class QrPattern {
 public:
  static constexpr int kModules = 25;

  explicit QrPattern(const std::string& seedText);

  bool dark(int row, int column) const { return modules_[row * kModules + column]; }
  // Draws the symbol with a quiet zone into a square box.
  void draw(cairo_t* cr, double x, double y, double size) const;

 private:
  void placeFinder(int top, int left);
  void placeAlignment(int centreRow, int centreColumn);
  void placeTiming();
  void fillData(const std::string& seedText);
  bool isFunctionModule(int row, int column) const;

  std::vector<bool> modules_;
  std::vector<bool> reserved_;
};
