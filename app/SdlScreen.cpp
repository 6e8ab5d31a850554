#include "SdlScreen.h"

#include "ui/Renderer.h"
#include "ui/WaitFrame.h"
#include "ui/Window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

std::runtime_error sdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// SDL falls back to drivers that draw into memory when no display can be
// reached; a window there is never seen by anyone.
bool showsOnADisplay(const char* driver) {
  if (!driver) return false;
  const std::string name = driver;
  return name != "offscreen" && name != "dummy";
}

}  // namespace

bool SdlScreen::canOpenWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  if (!showsOnADisplay(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_Window* probe = SDL_CreateWindow("probe", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16, SDL_WINDOW_HIDDEN);
  const bool opened = probe != nullptr;
  if (probe) SDL_DestroyWindow(probe);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return opened;
}

int SdlScreen::scaleThatFits(int usableWidth, int usableHeight) {
  const double width = ui::Window::kScreenWidth * 2;
  const double height = ui::Window::kScreenHeight * 2 + kFrameAllowance;
  return usableWidth >= width && usableHeight >= height ? 2 : 1;
}

namespace {

// The scale the first display has room for; 1 when SDL cannot say.
int scaleForTheDisplay() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return SdlScreen::scaleThatFits(usable.w, usable.h);
}

}  // namespace

SdlScreen::SdlScreen(const std::string& title, std::optional<int> scale) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("SDL cannot start its video");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  scale_ = scale ? *scale : scaleForTheDisplay();
  const int width = static_cast<int>(ui::Window::kScreenWidth) * scale_;
  const int height = static_cast<int>(ui::Window::kScreenHeight) * scale_;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw sdlError("SDL cannot open a window");
  // Cairo draws every pixel; the renderer only copies the picture to the
  // window. A GPU renderer would cost more than it saves: without a GPU
  // (a virtual display) it is Mesa's software GL, which loads and runs a
  // shader compiler before the first frame and holds tens of MB after it.
  // For the same reason the window's own pixels are not a GL texture either
  // (SDL would open a GL context just to find out that GL is in software).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw sdlError("SDL cannot draw into the window");
  fitCanvas(width, height);
  // SDL starts with text input on; keys only become text while a field edits.
  SDL_StopTextInput();
}

void SdlScreen::fitCanvas(int pixelWidth, int pixelHeight) {
  pixelWidth = std::max(1, pixelWidth);
  pixelHeight = std::max(1, pixelHeight);
  if (texture_ && pixelWidth == pixelWidth_ && pixelHeight == pixelHeight_) return;
  if (surface_) cairo_surface_destroy(surface_);
  if (picture_) cairo_surface_destroy(picture_);
  if (texture_) SDL_DestroyTexture(texture_);
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixelWidth_, pixelHeight_);
  if (!texture_) throw sdlError("SDL cannot make the screen's texture");
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth_, pixelHeight_);
  picture_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth_, pixelHeight_);
  pictureValid_ = false;
}

SdlScreen::~SdlScreen() {
  if (picture_) cairo_surface_destroy(picture_);
  if (surface_) cairo_surface_destroy(surface_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned SdlScreen::windowId() const { return SDL_GetWindowID(window_); }

SdlScreen::Fit SdlScreen::fit() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const double scale = std::max(0.01, std::min(width / ui::Window::kScreenWidth, height / ui::Window::kScreenHeight));
  return {(width - ui::Window::kScreenWidth * scale) / 2, (height - ui::Window::kScreenHeight * scale) / 2, scale};
}

ui::Point SdlScreen::pointAt(int x, int y) const {
  const Fit where = fit();
  return {(x - where.x) / where.scale, (y - where.y) / where.scale};
}

SDL_Rect SdlScreen::target(double offsetX) const {
  int windowWidth = 0;
  int windowHeight = 0;
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  // High-density displays have more pixels than window coordinates.
  const double density = windowWidth > 0 ? static_cast<double>(outputWidth) / windowWidth : 1.0;
  const Fit where = fit();
  return {static_cast<int>(std::lround((where.x + offsetX * where.scale) * density)),
          static_cast<int>(std::lround(where.y * density)),
          static_cast<int>(std::lround(ui::Window::kScreenWidth * where.scale * density)),
          static_cast<int>(std::lround(ui::Window::kScreenHeight * where.scale * density))};
}

void SdlScreen::draw(ui::Window& window, double offsetX) {
  const SDL_Rect where = target(offsetX);
  fitCanvas(where.w, where.h);
  paint([&](cairo_t* cr) { ui::Renderer::render(cr, window); });
  // Kept for the frames drawn while a blocking request waits.
  cairo_t* copy = cairo_create(picture_);
  cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(copy, surface_, 0, 0);
  cairo_paint(copy);
  cairo_destroy(copy);
  pictureValid_ = true;
  present(where);
}

void SdlScreen::drawWhileWaiting(ui::Window& window, std::uint64_t pictureRevision, double offsetX) {
  const SDL_Rect where = target(offsetX);
  fitCanvas(where.w, where.h);
  paint([&](cairo_t* cr) {
    if (pictureValid_) ui::WaitFrame::paint(cr, picture_, window, pictureRevision);
    else ui::Renderer::renderAsLaidOut(cr, window);
  });
  present(where);
}

void SdlScreen::paint(const std::function<void(cairo_t*)>& render) {
  cairo_t* cr = cairo_create(surface_);
  cairo_scale(cr, pixelWidth_ / ui::Window::kScreenWidth, pixelHeight_ / ui::Window::kScreenHeight);
  render(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
}

void SdlScreen::present(const SDL_Rect& where) {
  // Cairo's ARGB32 is SDL's ARGB8888 in the machine's byte order.
  SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_), cairo_image_surface_get_stride(surface_));
  SDL_SetRenderDrawColor(renderer_, 40, 40, 40, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &where);
  SDL_RenderPresent(renderer_);
}

void SdlScreen::setTextInputArea(std::optional<ui::Rect> area) {
  if (area == textArea_ && textInput_ == area.has_value()) return;
  textArea_ = area;
  if (!area) {
    if (textInput_) SDL_StopTextInput();
    textInput_ = false;
    return;
  }
  const Fit where = fit();
  SDL_Rect rect{static_cast<int>(where.x + area->x() * where.scale), static_cast<int>(where.y + area->y() * where.scale),
                static_cast<int>(area->width() * where.scale), static_cast<int>(area->height() * where.scale)};
  SDL_SetTextInputRect(&rect);
  if (!textInput_) SDL_StartTextInput();
  textInput_ = true;
}
