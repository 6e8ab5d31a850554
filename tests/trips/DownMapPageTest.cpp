/*
 * Runs the offline map pages against a canned package list and a download transport that the tests
 * feed by hand. Opening the detail page with a tag may start a package; OfflineMapKit keeps the
 * download records, and the page shows them as rows after the loop has advanced. The row buttons
 * are found by a tag base plus the row number, so the tests check that a tap reaches the package
 * of that row and no other. One test measures the drawn pixels to make sure that button titles can
 * be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DownMapDetCell.h"
#include "DownMapDetViewController.h"
#include "DownMapViewController.h"
#include "FakeDownloadTransport.h"
#include "FakeTransport.h"
#include "FileDownloader.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "PngPixels.h"
#include "TestEnvironment.h"
#include "UiFixture.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/OfflineMapKit.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"

namespace {

constexpr const char* kMapServer = "http://map.test/";
using mapkit::OfflineMapKit;
using mapkit::OfflinePackageRecord;

class DownMapPageTest : public UiFixture {
 protected:
  // Sets up configuration, page registry, map server and download transport before a test makes a
  // page, because opening one can start a download straight away.
  DownMapPageTest() {
    // The city id must match the entry for 南京市 in the list below, since tag 1 is expected to fetch
    // 315.pkg.
    useConfig(Json{{"SERVERURL", kServer}, {"ChooseCity", "南京市"}, {"DowBaiduMapCityId", "315"}});
    ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
    ui::Application::shared().launch(nullptr);
    PageCatalogue::registerAll(PageRegistry::shared());
    mapkit::CityMapStore::shared().configure(kMapServer, "南京市");
    net::FileDownloader::shared().setTransport(files);
    Json list = Json::array();
    for (const auto& [id, name] :
         std::vector<std::pair<int, std::string>>{{1, "全国基础包"}, {315, "南京市"}, {131, "北京市"}}) {
      // The entries share one package, so its size and checksum fit whichever of them is
      // downloaded. The nationwide entry is the one with an empty city.
      list.push_back({{"id", id},
                      {"name", name},
                      {"city", id == 1 ? "" : name},
                      {"size", package.size()},
                      {"version", "1"},
                      {"checksum", OfflineMapKit::checksumOf(package)}});
    }
    transport().reply(std::string(kMapServer) + "map/offline/list/*", list.dump());
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    show(navigation);
  }
  // The search path is static and would otherwise carry over into later tests.
  ~DownMapPageTest() override { ui::Image::setSearchPath(""); }

  // Tag 0 starts the nationwide package and tag 1 the city's. The tests use 5 and 7 to open the
  // page without starting anything. The second of waiting lets the list arrive and the download
  // begin.
  std::shared_ptr<DownMapDetViewController> openDetail(int tags) {
    auto page = std::dynamic_pointer_cast<DownMapDetViewController>(
        PageRegistry::shared().make(DownMapDetViewControllerLink{tags}));
    navigation->pushViewController(page, false);
    advance(1);
    return page;
  }

  // Looks the row up afresh, so a check after a change does not rest on a cell held from before.
  // The callers dereference the result, so the row must exist.
  std::shared_ptr<DownMapDetCell> cell(const DownMapDetViewController& page, int row) {
    return std::dynamic_pointer_cast<DownMapDetCell>(page.aTableView()->cellForRow(ui::IndexPath::forRow(row, 0)));
  }
  static bool usable(const ui::Button& button) { return button.isEnabled(); }
  // The contrast (1 to 21) between a button's title and its background, as
  // drawn on the screen: the background read beside the title, the title as
  // the pixel that stands out most from it.
  double titleContrast(const ui::Button& button) {
    const std::string shot = folder.file("row.png");
    EXPECT_TRUE(driver.screenshot(shot));
    const PngPixels pixels(shot);
    const ui::Rect frame = button.frameInWindow();
    // Frames are in points and the picture has two pixels to a point. The inset of 4 pixels keeps
    // the button's edge out of the measurement: a button from 10 to 40 points is read from row 24
    // up to, but not including, row 76.
    const int top = static_cast<int>(frame.minY() * 2) + 4, bottom = static_cast<int>(frame.maxY() * 2) - 4;
    const int left = static_cast<int>(frame.minX() * 2) + 4, right = static_cast<int>(frame.maxX() * 2) - 4;
    // Read at the left edge, halfway down; this holds as long as the title does not reach that
    // far.
    const double background = luminance(pixels.at(left, (top + bottom) / 2));
    // Starting from the background means that a button without a visible title yields a contrast
    // of exactly 1.
    double most = background;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const double shade = luminance(pixels.at(x, y));
        // The distance is taken without its sign, so a title may be lighter or darker than its
        // ground.
        if (std::abs(shade - background) > std::abs(most - background)) most = shade;
      }
    }
    // The lighter shade goes on top, so the ratio never falls below 1. White on black gives 1.05 /
    // 0.05 = 21.
    return (std::max(most, background) + 0.05) / (std::min(most, background) + 0.05);
  }
  // Relative luminance as WCAG defines it: each channel is made linear, then weighted. The weights
  // add up to 1, so black gives 0 and white 1.
  static double luminance(PngPixels::Rgb pixel) {
    const auto channel = [](int value) {
      const double c = value / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(pixel.red) + 0.7152 * channel(pixel.green) + 0.0722 * channel(pixel.blue);
  }

  TemporaryFolder folder;

  // A thousand bytes make the percentages easy to follow. It is initialised before the
  // constructor's body, which takes its size and checksum for the list.
  const std::string package = std::string(1000, 'p');
  std::shared_ptr<FakeDownloadTransport> files = std::make_shared<FakeDownloadTransport>();
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(DownMapPageTest, TheListOffersTheNationwideAndTheCityPackage) {
  PageRegistry::shared().push(DownMapViewControllerLink{}, navigation.get(), false);
  advance(0.5);
  EXPECT_TRUE(driver.isTextShown("离线数据下载"));
  EXPECT_TRUE(driver.isTextShown("全国基础包"));
  EXPECT_TRUE(driver.isTextShown("南京市"));
  ASSERT_TRUE(driver.selectRow(0, 1)) << driver.lastError();
  advance(1);
  auto detail = std::dynamic_pointer_cast<DownMapDetViewController>(navigation->topViewController());
  ASSERT_NE(detail, nullptr);
  // The number of the chosen row is handed on as the tag: row 1 leads to tag 1 and so to package
  // 315.
  EXPECT_EQ(detail->tags(), 1);
  EXPECT_EQ(detail->eveCityID(), 315);
  ASSERT_EQ(files->started().size(), 1u);
  EXPECT_EQ(files->started()[0].url, std::string(kMapServer) + "map/offline/315.pkg");
}

TEST_F(DownMapPageTest, ChoosingTheNationwidePackageStartsPackageOne) {
  auto page = openDetail(0);
  ASSERT_EQ(files->started().size(), 1u);
  EXPECT_EQ(files->started()[0].url, std::string(kMapServer) + "map/offline/1.pkg");
  ASSERT_EQ(page->arraylocalDownLoadMapInfo().size(), 1u);
  EXPECT_EQ(cell(*page, 0)->titleL()->text(), "全国基础包");
  // While a package is downloading it can be stopped but not started again.
  EXPECT_FALSE(usable(*cell(*page, 0)->startBtn()));
  EXPECT_TRUE(usable(*cell(*page, 0)->stopBtn()));
  EXPECT_TRUE(driver.isTextShown("离线地图"));
}

TEST_F(DownMapPageTest, OtherTagsStartNothing) {
  openDetail(5);
  EXPECT_TRUE(files->started().empty());
}

TEST_F(DownMapPageTest, RowsShowProgressAndPausedButtons) {
  auto page = openDetail(0);
  // The whole 1000 bytes are announced, then 250 are sent, which gives 25%.
  files->respond(200, 0, package.size());
  files->send(package.substr(0, 250));
  advance(0.1);
  EXPECT_EQ(cell(*page, 0)->numberL()->text(), "25%");
  // The base alone addresses row 0. Pausing swaps the two buttons: start becomes usable and stop
  // does not.
  ASSERT_TRUE(driver.tapTag(DownMapDetViewController::kPauseTagBase));
  advance(0.1);
  EXPECT_TRUE(usable(*cell(*page, 0)->startBtn()));
  EXPECT_FALSE(usable(*cell(*page, 0)->stopBtn()));
}

// Mended: an unusable button was dimmed twice over, its white title all but
// gone on a pale ground; it reads as unusable and stays legible.
TEST_F(DownMapPageTest, UnusableButtonsStayLegible) {
  auto page = openDetail(0);
  const ui::Button& start = *cell(*page, 0)->startBtn();
  const ui::Button& pause = *cell(*page, 0)->stopBtn();
  ASSERT_FALSE(usable(start));
  // A title that cannot be told from its ground would score 1. The unusable button has to reach
  // the same 3.0 as the usable one.
  EXPECT_GE(titleContrast(start), 3.0) << "the unusable 开始";
  EXPECT_GE(titleContrast(pause), 3.0) << "the usable 暂停";
}

TEST_F(DownMapPageTest, AFinishedPackageWithAnUpdateSaysSo) {
  auto page = openDetail(0);
  files->serve(package);
  advance(0.1);
  EXPECT_EQ(cell(*page, 0)->numberL()->text(), "100%");
  // A finished package has nothing to start or stop, so both buttons are off.
  EXPECT_FALSE(usable(*cell(*page, 0)->startBtn()));
  EXPECT_FALSE(usable(*cell(*page, 0)->stopBtn()));
  // The server offers a newer one on the next run.
  navigation->popToRootViewController(false);
  // A new shared kit plays the part of the next run. The finished package has to be found again by
  // it, because the page is reopened below with tag 7, which starts nothing.
  OfflineMapKit::resetShared();
  transport().clearRules();
  // Version "2" against the downloaded "1" is what makes the row offer an update. Nothing is
  // fetched here, so the size and checksum need not fit a real package.
  transport().reply(
      std::string(kMapServer) + "map/offline/list/*",
      Json::array(
          {{{"id", 1}, {"name", "全国基础包"}, {"city", ""}, {"size", 10}, {"version", "2"}, {"checksum", "0"}}})
          .dump());
  page = openDetail(7);
  advance(1);
  EXPECT_EQ(cell(*page, 0)->numberL()->text(), "100%(可更新)");
}

TEST_F(DownMapPageTest, EachRowActsOnItsOwnPackage) {
  auto page = openDetail(0);
  // Started through the kit and not through the page, which still has to list it after the next
  // advance. It comes second, so it is row 1.
  ASSERT_TRUE(OfflineMapKit::shared().start(131));
  advance(0.1);
  ASSERT_EQ(page->arraylocalDownLoadMapInfo().size(), 2u);
  EXPECT_EQ(cell(*page, 1)->titleL()->text(), "北京市");
  ASSERT_TRUE(driver.tapTag(DownMapDetViewController::kPauseTagBase + 1));
  advance(0.1);
  EXPECT_EQ(OfflineMapKit::shared().record(131)->status, OfflinePackageRecord::kPaused);
  EXPECT_EQ(OfflineMapKit::shared().record(1)->status, OfflinePackageRecord::kDownloading);
  // Being in the server's list is not enough for a record; package 315 was never started.
  EXPECT_FALSE(OfflineMapKit::shared().record(315).has_value());
}

TEST_F(DownMapPageTest, ADeletedRowGoesAtOnceAndItsButtonsActOnNothingElse) {
  auto page = openDetail(0);
  ASSERT_TRUE(OfflineMapKit::shared().start(131));
  advance(0.1);
  ASSERT_TRUE(driver.tapTag(DownMapDetViewController::kDeleteTagBase));
  // Checked without an advance in between: the row must be gone as soon as the tap returns.
  EXPECT_EQ(page->arraylocalDownLoadMapInfo().size(), 1u);
  EXPECT_EQ(page->aTableView()->numberOfRows(0), 1);
  EXPECT_FALSE(OfflineMapKit::shared().record(1).has_value());
  // A button of a row that is gone acts on nothing.
  ui::Button stale;
  // Row 1 belonged to package 131 before the deletion. Now that package is row 0 and the tag
  // points past the end, so the press must leave it alone.
  stale.setTag(DownMapDetViewController::kDeleteTagBase + 1);
  page->deleBtnAction(stale);
  EXPECT_TRUE(OfflineMapKit::shared().record(131).has_value());
}

TEST_F(DownMapPageTest, ImportReportsShowTheImportAlert) {
  auto page = openDetail(5);
  page->onGetOfflineMapState(mapkit::OfflineMapDelegate::kFound, 0);
  EXPECT_TRUE(driver.isAlertShown("成功导入离线地图包个数:0"));
  // Dismissed first, so that the next check does not see this alert.
  ASSERT_TRUE(driver.pressAlertButton("确定"));
  // Packages found raise no alert when the count is not zero; the number is shown once they are
  // reported as imported.
  page->onGetOfflineMapState(mapkit::OfflineMapDelegate::kFound, 2);
  EXPECT_FALSE(driver.isAlertShown("导入离线地图"));
  page->onGetOfflineMapState(mapkit::OfflineMapDelegate::kImported, 3);
  EXPECT_TRUE(driver.isAlertShown("成功导入离线地图包个数:3"));
}

}  // namespace
