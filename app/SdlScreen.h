#pragma once

#include "ui/Point.h"
#include "ui/Rect.h"

#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _cairo_surface cairo_surface_t;

namespace ui {
class Window;
}

// The SDL window that shows the phone's screen: 320 x 568 points drawn at
// 2x by the renderer into an image that is blitted into the window, scaled
// to fit and centred when the window is resized. Translates window
// coordinates into screen points.
class SdlScreen {
 public:
  // Opens the window; throws std::runtime_error when SDL cannot.
  explicit SdlScreen(const std::string& title);
  ~SdlScreen();
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  // Tells whether a window can be opened here that someone can see: SDL's
  // video starts on a driver that shows on a display, and a hidden window opens.
  static bool canOpenWindow();

  // Draws the window's views; the screen is moved sideways by the offset
  // (in points) inside the SDL window, which is how a vibration shows.
  void draw(ui::Window& window, double offsetX = 0);
  // A point of the SDL window (in its coordinates) as a point of the screen.
  ui::Point pointAt(int x, int y) const;
  // Keyboard text goes to the field in this rectangle (screen points), or
  // nowhere; the input method puts its candidates beside it.
  void setTextInputArea(std::optional<ui::Rect> area);
  unsigned windowId() const;

 private:
  struct Fit {
    double x, y, scale;
  };
  // Where the screen sits in the window, in window coordinates.
  Fit fit() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  cairo_surface_t* surface_ = nullptr;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  bool textInput_ = false;
  std::optional<ui::Rect> textArea_;
};
