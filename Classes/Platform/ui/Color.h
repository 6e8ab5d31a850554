/*
 * A plain colour value with named shades; a default one has alpha 0 and so is clear.
 */
#pragma once

namespace ui {

// An RGBA colour, each component from 0 to 1.
struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 0;

  // The colour parts run from 0 to 255 but alpha from 0 to 1: rgb(255, 51, 0) gives 1, 0.2, 0 and
  // is opaque. Nothing is clamped.
  static Color rgb(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
  static Color white(double level, double a = 1.0) { return {level, level, level, a}; }
  static Color clearColor() { return {0, 0, 0, 0}; }
  static Color blackColor() { return {0, 0, 0, 1}; }
  static Color whiteColor() { return {1, 1, 1, 1}; }
  static Color darkGrayColor() { return white(1.0 / 3); }
  static Color lightGrayColor() { return white(2.0 / 3); }
  static Color grayColor() { return white(0.5); }
  static Color redColor() { return {1, 0, 0, 1}; }
  static Color blueColor() { return {0, 0, 1, 1}; }

  bool isClear() const { return alpha <= 0; }
  Color withAlpha(double a) const { return {red, green, blue, a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace ui
