/*
 * Draws a page with its ticker, popup menu and right menu open into a PNG and checks single pixels
 * of it. News and page makers are set up before launch(), and the clock is advanced after start-up
 * and again after the menus open, so the picture shows a settled state.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FramedPage.h"
#include "NavigationBars.h"
#include "NewsTicker.h"
#include "NewsTickerHost.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "PngPixels.h"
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
  // The timer is created once in viewDidLoad(); leaving the screen only pauses it.
  void viewWillAppear(bool) override { showNewsBar(); }
  void viewDidDisappear(bool) override { pauseNewsTimer(); }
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
  // Lets start-up finish before the push, since the ticker is shown from viewWillAppear().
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
  const PngPixels image(path);
  ASSERT_TRUE(image.loaded());
  // Two pixels per point: the 320 x 568 window becomes 640 x 1136.
  ASSERT_EQ(image.width(), 640);
  ASSERT_EQ(image.height(), 1136);

  // The drop-down's panel just under the bars, in its dark grey.
  const PngPixels::Rgb menu = image.at(600, 2 * (64 + 16));
  EXPECT_NEAR(menu.red, 53, 3);
  EXPECT_NEAR(menu.green, 53, 3);
  EXPECT_NEAR(menu.blue, 52, 3);
  // The ticker's strip along the bottom: black at 0.8 over the light page.
  const PngPixels::Rgb strip = image.at(600, 1136 - 20);
  // Even over pure white, black at 0.8 leaves 255 * 0.2 = 51, under the limit of 70. Equal red and
  // blue rule out a colour cast between them.
  EXPECT_LT(strip.red, 70);
  EXPECT_EQ(strip.red, strip.blue);
}

}  // namespace
