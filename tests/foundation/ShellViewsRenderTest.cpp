#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "FramedPage.h"
#include "NavigationBars.h"
#include "NewsTicker.h"
#include "NewsTickerHost.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "PopupMenuBuilder.h"
#include "ShellFixture.h"
#include "ui/RadialMenu.h"
#include "ui/Renderer.h"
#include "ui/Window.h"

namespace {

// A top-level page with the ticker and the popup menu, as the bus query
// home shows them.
class HostPage : public FramedPage, public NewsTickerHost {
 public:
  HostPage() : NewsTickerHost(static_cast<ui::ViewController&>(*this)) {}
  std::shared_ptr<ui::RadialMenu> popup;

 protected:
  void viewDidLoad() override {
    NavigationBars::setBgImage(*view());
    NavigationBars::setNavTitleBar(*this, "线路查询");
    popup = PopupMenuBuilder::initPopupMenu(*this, {}, {"favorites_btn.png", "icon-plus.png", "icon-plus.png"});
    createNewsTimer();
  }
  void viewWillAppear(bool) override { showNewsBar(); }
  void viewDidDisappear(bool) override { pauseNewsTimer(); }
};

struct Rgb {
  int red, green, blue;
};

class PngImage {
 public:
  explicit PngImage(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~PngImage() { cairo_surface_destroy(surface_); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  bool loaded() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  Rgb at(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff), static_cast<int>(argb & 0xff)};
  }

 private:
  cairo_surface_t* surface_;
};

class ShellViewsRenderTest : public ShellFixture {
 protected:
  ShellViewsRenderTest() { ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images"); }
  ~ShellViewsRenderTest() override { ui::Image::setSearchPath(""); }
};

TEST_F(ShellViewsRenderTest, AHostPageWithTheTickerThePopupMenuAndTheRightMenuOpen) {
  transport().reply(newsUrl(), R"([{"ID":"1","Title":"春节期间部分线路调整"},
                                   {"ID":"2","Title":"12路临时改道通知：因道路施工，12路公交车自即日起临时绕行中山路"}])");
  PageCatalogue::registerAll(PageRegistry::shared());
  launch();
  advance(3);
  auto page = std::make_shared<HostPage>();
  content()->pushViewController(page, false);
  loop().runDue();
  page->popup->startButtonTapped();
  page->showRightMenu();
  advance(1);

  const std::string path = std::string(BUSRIDER_BINARY_DIR) + "/shots/shell-views.png";
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_TRUE(ui::Renderer::writePng(*delegate->window(), path));
  const PngImage image(path);
  ASSERT_TRUE(image.loaded());
  ASSERT_EQ(image.width(), 640);
  ASSERT_EQ(image.height(), 1136);

  // The drop-down's panel just under the bars, in its dark grey.
  const Rgb menu = image.at(600, 2 * (64 + 16));
  EXPECT_NEAR(menu.red, 53, 3);
  EXPECT_NEAR(menu.green, 53, 3);
  EXPECT_NEAR(menu.blue, 52, 3);
  // The ticker's strip along the bottom: black at 0.8 over the light page.
  const Rgb strip = image.at(600, 1136 - 20);
  EXPECT_LT(strip.red, 70);
  EXPECT_EQ(strip.red, strip.blue);
}

}  // namespace
