/*
 * Builds a 25 by 25 grid of dark and light cells and paints it with cairo. The constructor lays
 * the fixed patterns first, and each marks its cells in reserved_; the data fill runs last because
 * it skips the cells marked there. The grid does not change after construction, so draw can run
 * repeatedly and at differing sizes.
 */
#include "QrPattern.h"

#include <cstdint>

namespace {
constexpr int kQuietZone = 4;
}

QrPattern::QrPattern(const std::string& seedText)
    : modules_(kModules * kModules, false), reserved_(kModules * kModules, false) {
  placeFinder(0, 0);
  placeFinder(0, kModules - 7);
  placeFinder(kModules - 7, 0);
  placeAlignment(kModules - 7, kModules - 7);
  placeTiming();
  fillData(seedText);
}

void QrPattern::placeFinder(int top, int left) {
  // Runs one cell past the 7 by 7 finder on all sides, so a light separator is reserved as well.
  // For the finder at (0, 18), column 17 becomes separator, while row -1 and column 25 lie outside
  // the grid and are skipped.
  for (int r = -1; r <= 7; ++r) {
    for (int c = -1; c <= 7; ++c) {
      const int row = top + r, column = left + c;
      if (row < 0 || column < 0 || row >= kModules || column >= kModules) continue;
      const bool inside = r >= 0 && r <= 6 && c >= 0 && c <= 6;
      const bool ring = r == 0 || r == 6 || c == 0 || c == 6;
      const bool core = r >= 2 && r <= 4 && c >= 2 && c <= 4;
      modules_[row * kModules + column] = inside && (ring || core);
      reserved_[row * kModules + column] = true;
    }
  }
}

void QrPattern::placeAlignment(int centreRow, int centreColumn) {
  for (int r = -2; r <= 2; ++r) {
    for (int c = -2; c <= 2; ++c) {
      // There is no bounds check here, so the centre must stay at least two cells from the edges.
      // Centre (18, 18) covers rows and columns 16 to 20.
      const int index = (centreRow + r) * kModules + centreColumn + c;
      modules_[index] = r == -2 || r == 2 || c == -2 || c == 2 || (r == 0 && c == 0);
      reserved_[index] = true;
    }
  }
}

void QrPattern::placeTiming() {
  // Covers cells 8 to 16, between the finder separators at 7 and 17. Even cells are dark, so both
  // ends of the line are dark.
  for (int i = 8; i < kModules - 8; ++i) {
    modules_[6 * kModules + i] = modules_[i * kModules + 6] = (i % 2 == 0);
    reserved_[6 * kModules + i] = reserved_[i * kModules + 6] = true;
  }
}

bool QrPattern::isFunctionModule(int row, int column) const { return reserved_[row * kModules + column]; }

void QrPattern::fillData(const std::string& seedText) {
  // FNV-1a of the text seeds a small LCG, so each text gets its own, stable pattern.
  std::uint32_t state = 2166136261u;
  for (unsigned char byte : seedText) state = (state ^ byte) * 16777619u;
  for (int row = 0; row < kModules; ++row) {
    for (int column = 0; column < kModules; ++column) {
      // Advances for reserved cells too, so a cell's value depends on the text and its position,
      // not on which cells are reserved. Bit 16 is used because the low bits of such a generator
      // repeat after short periods.
      state = state * 1664525u + 1013904223u;
      if (!isFunctionModule(row, column)) modules_[row * kModules + column] = (state >> 16) & 1u;
    }
  }
}

void QrPattern::draw(cairo_t* cr, double x, double y, double size) const {
  // The box holds 25 modules plus 4 quiet ones on both sides, 33 in all, so a size of 330 gives
  // modules of 10.
  const double module = size / (kModules + 2 * kQuietZone);
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, x, y, size, size);
  cairo_fill(cr);
  // Crisp module edges: neighbouring modules must not leave hairline seams.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (int row = 0; row < kModules; ++row) {
    for (int column = 0; column < kModules; ++column) {
      if (!dark(row, column)) continue;
      cairo_rectangle(cr, x + (column + kQuietZone) * module, y + (row + kQuietZone) * module, module, module);
    }
  }
  cairo_fill(cr);
  cairo_restore(cr);
}
