#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FirstPageViewController.h"
#include "FramedPage.h"
#include "LiveServiceWorld.h"
#include "NavigationBars.h"
#include "NewsTicker.h"
#include "NewsTickerHost.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "RightMenuViewController.h"
#include "Sharing.h"
#include "ShellFixture.h"
#include "share/ShareKit.h"
#include "ui/Driver.h"
#include "ui/DropDownMenu.h"
#include "ui/MarqueeLabel.h"
#include "ui/PngCodec.h"
#include "ui/SideMenuController.h"

namespace {

class HostPage : public FramedPage, public NewsTickerHost {
 public:
  HostPage() : NewsTickerHost(static_cast<ui::ViewController&>(*this)) {}

 protected:
  void viewDidLoad() override {
    NavigationBars::setNavTitleBar(*this, "线路查询");
    createNewsTimer();
  }
  void viewWillAppear(bool) override { showNewsBar(); }
  void viewDidDisappear(bool) override { pauseNewsTimer(); }
};

// The shell against bus-sim through the real HTTP client on the real clock.
class ShellViewsIntegrationTest : public ShellFixture {
 protected:
  ShellViewsIntegrationTest() {
    // The shell's own configuration, whose services are the simulator's.
    Json keys = world_.serviceKeys();
    keys.update(Json{{"AppName", "掌上公交"}, {"AppWebsite", "http://app.test/"}});
    useConfigWith(keys);
    ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
    share::ShareKit::shared().reset();
    PageCatalogue::registerAll(PageRegistry::shared());
  }
  ~ShellViewsIntegrationTest() override {
    // Everything that scheduled on the real loop goes before it.
    delegate.reset();
    ui::Application::resetShared();
    ui::Image::setSearchPath("");
  }

  void startShell() {
    delegate = AppDelegate::startApplication(ui::Application::shared());
    ASSERT_TRUE(world_.loop().runUntil([this] { return !delegate->aryLastNews().empty(); }, 10)) << "no news arrived";
    // The splash page hands over to the home page; pages pushed before the
    // content swap has finished would miss their appearance, so wait for it
    // on the real clock rather than for a fixed time.
    ASSERT_TRUE(world_.loop().runUntil(
        [this] {
          auto home = std::dynamic_pointer_cast<FirstPageViewController>(topPage());
          return home && home->isVisible();
        },
        10))
        << "the home page was not installed";
  }

  LiveServiceWorld world_{std::vector<std::string>{}, false};
  ui::Driver driver;
};

TEST_F(ShellViewsIntegrationTest, TheTickerShowsTheLatestNewsAndSharesLandInTheOutbox) {
  startShell();
  const auto& news = delegate->aryLastNews();
  ASSERT_LE(news.size(), AppDelegate::kMaxTickerNews);

  auto page = std::make_shared<HostPage>();
  content()->pushViewController(page, false);
  world_.loop().runFor(0.1);
  auto label = page->view()->viewWithTagAs<ui::MarqueeLabel>(NewsTicker::kLabelTag);
  ASSERT_TRUE(label);
  const auto shownIndex = static_cast<std::size_t>(delegate->currentNewsIndex());
  ASSERT_LT(shownIndex, news.size());
  EXPECT_EQ(label->text(), news[shownIndex].Title);
  EXPECT_FALSE(label->text().empty());

  // The right menu drops down from the page's button.
  page->showRightMenu();
  world_.loop().runFor(0.6);
  auto menu = std::dynamic_pointer_cast<RightMenuViewController>(delegate->sideMenu()->rightMenuViewController());
  ASSERT_TRUE(menu && menu->menu()->isOpen());
  page->showRightMenu();
  world_.loop().runFor(0.6);

  Sharing::share(std::string("12路"), true);
  ASSERT_TRUE(driver.pressAlertButton("QQ空间")) << driver.lastError();
  Sharing::share(std::nullopt, false);
  ASSERT_TRUE(driver.pressAlertButton("QQ空间")) << driver.lastError();
  const auto files = outbox();
  ASSERT_EQ(files.size(), 2u);
  const std::string body = readFile(files[0].extension() == ".txt" ? files[0] : files[1]);
  EXPECT_NE(body.find("我正在使用“掌上公交”查询平台。 12路 随时查看公交信息"), std::string::npos);
  const std::string png = readFile(files[0].extension() == ".png" ? files[0] : files[1]);
  ASSERT_TRUE(ui::PngCodec::looksLikePng(png));
  EXPECT_EQ(ui::PngCodec::pixelSize(png), (std::pair<int, int>{320, 568}));
  // Kept beside the build for a look at what was shared.
  std::filesystem::create_directories(std::string(BUSRIDER_BINARY_DIR) + "/shots");
  std::ofstream(std::string(BUSRIDER_BINARY_DIR) + "/shots/shared-screenshot.png", std::ios::binary) << png;
}

}  // namespace
