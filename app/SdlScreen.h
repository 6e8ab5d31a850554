#pragma once

#include "Point.h"
#include "ui/Rect.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct SDL_Rect;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace ui {
class Window;
}

// The SDL window that shows the phone's screen: 320 x 568 points, opened
// at 2 window units a point when the display has room for that and at 1
// otherwise (or as asked). The renderer draws the screen at the size it
// takes on the display (scaled to fit and centred when the window is
// resized, times the display's pixel density), so that text and pictures
// are as sharp as the display allows. Translates window coordinates into
// screen points.
class SdlScreen {
 public:
  // Room kept on the display for the window's title bar and frame.
  static constexpr int kFrameAllowance = 48;

  // Opens the window at the scale (1 or 2), or at the one the display has
  // room for; throws std::runtime_error when SDL cannot.
  explicit SdlScreen(const std::string& title, std::optional<int> scale = std::nullopt);
  ~SdlScreen();
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  // Tells whether a window can be opened here that someone can see: SDL's
  // video starts on a driver that shows on a display, and a hidden window opens.
  static bool canOpenWindow();
  // 2 when the screen at 2x and the window's frame fit in the display's
  // usable area of that size, else 1.
  static int scaleThatFits(int usableWidth, int usableHeight);

  // Draws the window's views; the screen is moved sideways by the offset
  // (in points) inside the SDL window, which is how a vibration shows.
  void draw(ui::Window& window, double offsetX = 0);
  // A frame while a blocking request waits (see WaitFrame): the picture of
  // the last draw, drawn at the display revision given, with what moves
  // over it; nothing is laid out.
  void drawWhileWaiting(ui::Window& window, std::uint64_t pictureRevision, double offsetX = 0);
  // A point of the SDL window (in its coordinates) as a point of the screen.
  ui::Point pointAt(int x, int y) const;
  // Keyboard text goes to the field in this rectangle (screen points), or
  // nowhere; the input method puts its candidates beside it.
  void setTextInputArea(std::optional<ui::Rect> area);
  unsigned windowId() const;
  // Window units per point the window was opened at.
  int scale() const { return scale_; }

 private:
  struct Fit {
    double x, y, scale;
  };
  // Where the screen sits in the window, in window coordinates.
  Fit fit() const;
  // Makes the image the renderer draws into match the pixels the screen
  // takes on the display.
  void fitCanvas(int pixelWidth, int pixelHeight);
  // Where the screen goes in the renderer's output, in pixels.
  SDL_Rect target(double offsetX) const;
  // Runs the drawing on the canvas, in points.
  void paint(const std::function<void(cairo_t*)>& render);
  void present(const SDL_Rect& where);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  cairo_surface_t* surface_ = nullptr;
  // The last whole frame.
  cairo_surface_t* picture_ = nullptr;
  bool pictureValid_ = false;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  int scale_ = 1;
  bool textInput_ = false;
  std::optional<ui::Rect> textArea_;
};
