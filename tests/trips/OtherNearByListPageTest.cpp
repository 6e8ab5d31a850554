/*
 * Drives the list of nearby places inside a navigation stack, from the JSON entries through the
 * records read from them to the rows, the shared text and the entry handed to the delegate. Each
 * test opens a page for one kind of place, lets the clock advance so that the push settles, and
 * then inspects the table. A recording delegate takes the part of the page that receives the
 * choice. One helper renders a row to an image, because label frames alone cannot show where the
 * digits' ink falls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <cairo.h>

#include "DemoTableFooterView.h"
#include "ListClearance.h"
#include "OtherNearByListPage.h"
#include "OtherNeraByCell.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "PointSearchFixture.h"
#include "PullToRefreshTableController.h"
#include "ui/ActivityIndicator.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Renderer.h"
#include "ui/TableView.h"
#include "ui/TextLayout.h"

namespace {

// The nearby page's part: the entries it is handed, as they arrive.
class NearbyPage : public OtherNearByListPageDelegate {
 public:
  // Keeps both the pointer and a copy: the pointer proves which object was handed over and may be
  // compared only while the list holding it lives, the copy can be read later. A null entry is
  // recorded as an address alone.
  void setOtherPoinOnMap(const NearbyEntry* entry) override {
    addresses.push_back(entry);
    if (entry) chosen.push_back(*entry);
  }
  std::vector<const NearbyEntry*> addresses;
  std::vector<NearbyEntry> chosen;
};

// Builds on the point search fixture for the navigation stack, the driver, the clock and the
// transport. The delegate belongs to the fixture, so pages opened one after another within a test
// report to the same recorder.
class OtherNearByListPageTest : public PointSearchFixture {
 protected:
  // Opened by its link, with the places the search read from the reply's entries.
  std::shared_ptr<OtherNearByListPage> open(const std::vector<Json>& entries, int kind) {
    // The kind goes in twice, once to choose which records the entries are read as and once to
    // tell the page what it lists; the two must agree.
    auto page = std::dynamic_pointer_cast<OtherNearByListPage>(OtherNearByListPage::make(
        OtherNearByListPageLink{.poiList = NearbyEntry::listFrom(Json(entries), kind), .busOrICOrCycle = kind}));
    // Set before the push, so the page has its delegate from the moment it is shown.
    page->setDelegate(nearby);
    navigation->pushViewController(page, false);
    advance(0.1);
    return page;
  }
  // Null when the table has no cell for that row or the cell is of another class, so callers that
  // may meet this assert on it first.
  std::shared_ptr<OtherNeraByCell> row(OtherNearByListPage& page, int index) {
    return std::dynamic_pointer_cast<OtherNeraByCell>(page.frame().table()->cellForRow({0, index}));
  }
  // The row drawn at 2x on white: the dark (text) pixels inside the pin's
  // frame that lie off the white round of its head (radius 6.5 points about
  // 10, 10.75).
  static int darkPixelsOffTheRound(OtherNeraByCell& cell) {
    // The pin's frame is used as image coordinates below, which holds as long as the pin lies
    // directly in the content view being rendered.
    const ui::Rect pin = cell.pin()->frame();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 100);
    cairo_t* cr = cairo_create(surface);
    // The row is clear: it stands on the list's light ground.
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Without this white ground the untouched pixels would be black and count as text.
    cairo_paint(cr);
    cairo_scale(cr, 2, 2);
    ui::Renderer::renderView(cr, *cell.contentView());
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly, so that pending drawing has
    // reached memory.
    cairo_surface_flush(surface);
    int dark = 0;
    // Bounds are doubled because the image has two pixels to the point. Rows are found by the
    // stride, which is in bytes and may exceed the width of the pixels.
    for (int y = static_cast<int>(pin.minY() * 2); y < static_cast<int>(pin.maxY() * 2); ++y) {
      const auto* line = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                y * cairo_image_surface_get_stride(surface));
      for (int x = static_cast<int>(pin.minX() * 2); x < static_cast<int>(pin.maxX() * 2); ++x) {
        const std::uint32_t pixel = line[x];
        const int sum = static_cast<int>(((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff));
        // Measures from the pixel's centre, in points. At 21 pixels below the pin's top, dy is 0;
        // there a pixel 33 from its left edge lies 16.75 - 10 = 6.75 points out and counts if
        // dark, while pixel 32 lies 6.25 out and does not.
        const double dx = (x + 0.5) / 2 - (pin.minX() + 10), dy = (y + 0.5) / 2 - (pin.minY() + 10.75);
        // The three channels add up to 765 for white, so a sum under 150 takes in only near-black
        // ink and leaves out the paler blended edges.
        if (sum < 150 && std::hypot(dx, dy) > 6.5) ++dark;
      }
    }
    cairo_surface_destroy(surface);
    return dark;
  }

  std::shared_ptr<NearbyPage> nearby = std::make_shared<NearbyPage>();
};

// The parameters are Json rather than strings so that a case can pass null or a number. A null
// stays in the entry as a key with a null value, which is a different input from a missing key.
Json station(Json name, Json memo) {
  return {{"StationName", name},
          {"StationMemo", memo},
          {"StationPostion", {{"Longitude", "118.78"}, {"Latitude", "32.04"}}}};
}
Json icPoint(Json name, Json address) {
  return {{"ICPosName", name}, {"Address", address}, {"ICPosition", {{"Longitude", "118.79"}, {"Latitude", "32.05"}}}};
}
Json bikePoint(Json name, Json memo, Json address) {
  return {{"HireCycleName", name},
          {"HireCycleMemo", memo},
          {"Address", address},
          {"HireCyclePosition", {{"Longitude", "118.8"}, {"Latitude", "32.06"}}}};
}

// The kinds treat an empty detail differently. A station's empty memo gives the placeholder, an IC
// point's empty address leaves the bare prefix, and a bike point's empty memo stays blank; null
// gives the placeholder for all three. Numbers are read as text, so a name of 7 shows as "7".
TEST_F(OtherNearByListPageTest, RowsShowTheNameAndTheMemoOrAddressOfTheirKind) {
  struct Case {
    int kind;
    Json entry;
    const char* name;
    const char* detail;
  };
  const Case cases[] = {
      {0, station("鼓楼", "北京东路口"), "鼓楼", "北京东路口"},
      {0, station("鼓楼", ""), "鼓楼", "暂无简介"},
      {0, station("鼓楼", nullptr), "鼓楼", "暂无简介"},
      {0, Json{{"StationName", "鼓楼"}}, "鼓楼", "暂无简介"},
      {1, icPoint("新街口网点", "中山路1号"), "新街口网点", "地址：中山路1号"},
      {1, icPoint("新街口网点", ""), "新街口网点", "地址："},
      {1, icPoint("新街口网点", nullptr), "新街口网点", "暂无简介"},
      {1, Json{{"ICPosName", "新街口网点"}}, "新街口网点", "暂无简介"},
      {2, bikePoint("鼓楼租车点", "24小时", "中山路2号"), "鼓楼租车点", "24小时"},
      {2, bikePoint("鼓楼租车点", "", "中山路2号"), "鼓楼租车点", ""},
      {2, bikePoint("鼓楼租车点", nullptr, "中山路2号"), "鼓楼租车点", "暂无简介"},
      {2, bikePoint(7, 3, nullptr), "7", "3"},
  };
  // A page lists one kind, so the cases are split into three pages; shown keeps the cases in row
  // order, which lets row i be checked against shown[i].
  for (int kind = 0; kind <= 2; ++kind) {
    std::vector<Json> entries;
    std::vector<const Case*> shown;
    for (const Case& c : cases) {
      if (c.kind != kind) continue;
      entries.push_back(c.entry);
      shown.push_back(&c);
    }
    auto page = open(entries, kind);
    EXPECT_EQ(page->title(), "周边");
    ASSERT_EQ(page->numberOfRows(*page->frame().table(), 0), static_cast<int>(shown.size()));
    for (std::size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(shown[i]->entry.dump());
      auto cell = row(*page, static_cast<int>(i));
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->leftLabel()->text(), std::to_string(i + 1));
      // Only the first row has a pin of its own; the rest share the other image.
      EXPECT_EQ(cell->pin()->image().name(), i == 0 ? SearchListCell::kFirstPin : SearchListCell::kOtherPin);
      EXPECT_EQ(cell->nameLabel()->text(), shown[i]->name);
      EXPECT_EQ(cell->detailLabel()->text(), shown[i]->detail);
    }
  }
}

// Mended: the number was drawn across the pin's ring and tail, and numbers
// from 10 up still spilt onto the ring; each sits in the white round of the
// pin's head, two-digit numbers shrunk to stay inside it.
TEST_F(OtherNearByListPageTest, EachNumberSitsInsideItsPinsHead) {
  std::vector<Json> entries;
  for (int index = 0; index < 12; ++index) entries.push_back(station("站" + std::to_string(index), "路口"));
  auto page = open(entries, 0);
  auto& table = *page->frame().table();
  // These rows carry the numbers 1, 9, 10 and 12, so both sides of the step from one digit to two
  // are covered.
  for (const int index : {0, 8, 9, 11}) {
    // Brings the row on screen so that the table has a cell for it; the layout that follows
    // settles the frames before they are measured.
    table.scrollToRow({0, index}, ui::TableView::ScrollPosition::Middle, false);
    page->view()->layoutTree();
    auto cell = row(*page, index);
    ASSERT_TRUE(cell) << index;
    const ui::Label& number = *cell->leftLabel();
    SCOPED_TRACE(number.text());
    const ui::Rect pin = cell->pin()->frame();
    EXPECT_DOUBLE_EQ(number.frame().midX(), pin.midX());
    // Width and ink are both needed: a label cut short could stay inside the round, and a label
    // wide enough could still run past it.
    const ui::Size text = ui::TextLayout::measure(number.text(), number.effectiveStyle(), {});
    EXPECT_LE(text.width, number.frame().width()) << "the whole number shows";
    EXPECT_EQ(darkPixelsOffTheRound(*cell), 0) << "the number runs onto the pin's ring";
  }
}

// Mended: the list was as tall as the screen, so its end lay below the
// window's edge, and its last row under the round menu button.
TEST_F(OtherNearByListPageTest, TheLastRowScrollsClearOfTheMenuButton) {
  std::vector<Json> entries;
  for (int index = 0; index < 15; ++index) entries.push_back(station("站" + std::to_string(index), "路口"));
  auto page = open(entries, 0);
  // Compared in window coordinates, since the two frames may be measured from different parents.
  EXPECT_EQ(page->frame().table()->frameInWindow().maxY(), page->view()->frameInWindow().maxY());
  EXPECT_TRUE(lastRowScrollsClearOfMenuAndTicker(*page->frame().table(), *page->view()));
}

// Mended: a value in the list that is not a record of the list's kind
// ({}, an entry without its name, another kind's place) is no place: it
// made a nameless row "暂无简介" and shared a nameless item.
TEST_F(OtherNearByListPageTest, EntriesThatAreNotRecordsOfTheKindMakeNoRow) {
  const Json records[] = {station("鼓楼", "北京东路口"), icPoint("新街口网点", "中山路1号"),
                          bikePoint("鼓楼租车点", "24小时", "中山路2号")};
  const char* const shares[] = {"在附近找 公交站点：1、鼓楼 地址：北京东路口。",
                                "在附近找 IC卡充值点：1、新街口网点 地址：中山路1号。",
                                "在附近找 自行车租赁：1、鼓楼租车点 地址：中山路2号。"};
  // Each list holds eight values that are no record of any kind, then one good record of each
  // kind. Eleven values must therefore leave one row, and its number is 1 although the record
  // stands ninth or later: rows are numbered after the filtering.
  for (int kind = 0; kind <= 2; ++kind) {
    SCOPED_TRACE(kind);
    std::vector<Json> entries{Json(1),
                              Json(nullptr),
                              Json::object(),
                              Json("鼓楼"),
                              Json::array({records[kind]}),
                              station(nullptr, "北京东路口"),
                              icPoint("", "中山路1号"),
                              bikePoint(nullptr, "m", "X")};
    entries.insert(entries.end(), std::begin(records), std::end(records));
    auto page = open(entries, kind);
    ASSERT_EQ(page->frame().table()->numberOfRows(0), 1);
    EXPECT_EQ(row(*page, 0)->leftLabel()->text(), "1");
    EXPECT_FALSE(driver.isTextShown("暂无简介"));
    // The shared address is not always the row's detail: a bike point's row shows its memo, 24小时,
    // but the text shares its address, 中山路2号. A station shares its memo.
    EXPECT_EQ(page->shareText(), shares[kind]);
    ASSERT_TRUE(driver.selectRow(0, 0)) << driver.lastError();
    ASSERT_EQ(nearby->chosen.size(), 1u);
    EXPECT_EQ(nearby->chosen[0], NearbyEntry::listFrom(Json::array({records[kind]}), kind).front());
    // The recorder outlives each page, so it is emptied for the size check of the next kind; the
    // wait lets the chosen page leave before another is pushed.
    nearby->chosen.clear();
    advance(0.5);
  }
}

TEST_F(OtherNearByListPageTest, ReachingTheEndLoadsNothingAndTheFooterStaysBlank) {
  std::vector<Json> entries;
  for (int i = 0; i < 30; ++i) entries.push_back(station("站" + std::to_string(i), "路口"));
  auto page = open(entries, 0);
  auto table = page->frame().table();
  for (int drag = 0; drag < 3; ++drag) {
    // The furthest offset is the content's height less the visible height, held at 0 for a list
    // shorter than its frame: 1500 points of rows in a 400 point table scroll to 1100.
    table->setContentOffset({0, std::max(0.0, table->contentSize().height - table->frame().height())});
    // Tells the controller of the scroll directly, as the point where a list with more to load
    // would begin to fetch. Three rounds show that repeated arrivals change nothing either.
    page->frame().pull()->scrollViewDidScroll(*table);
    advance(0.5);
  }
  EXPECT_FALSE(page->frame().canLoadMore());
  EXPECT_EQ(page->frame().footer()->infoLabel()->text(), "");
  EXPECT_FALSE(page->frame().footer()->activityIndicator()->isAnimating());
  EXPECT_TRUE(transport().requestedUrls().empty());
  EXPECT_EQ(page->poiList().size(), 30u);
}

TEST_F(OtherNearByListPageTest, ChoosingARowHandsOverTheHeldEntryAndLeavesOnePage) {
  const Json chosen = icPoint("新街口网点", nullptr);
  auto page = open({icPoint("鼓楼网点", "中山路1号"), chosen}, 1);
  auto table = page->frame().table();
  // The row is selected in the table first, so that the last expectation can tell that the page
  // cleared the selection; calling the handler alone would leave nothing to clear.
  table->selectRow({0, 1}, false);
  page->didSelectRow(*table, {0, 1});
  advance(0.5);
  ASSERT_EQ(nearby->chosen.size(), 1u);
  // Pointer equality holds only for the element inside the page's own list, and the local page
  // pointer keeps that list alive after the page has left the stack.
  EXPECT_EQ(nearby->addresses[0], &page->poiList()[1]) << "the entry the list holds, not a copy";
  EXPECT_EQ(nearby->chosen[0], NearbyEntry{NearbyICPointRecord::from(chosen)})
      << "every field, position and null address included";
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  EXPECT_EQ(navigation->topViewController(), root);
  EXPECT_FALSE(table->indexPathForSelectedRow());
}

// Entries are numbered from 1, separated by ； and closed by 。. A null address reads 暂无信息, an empty
// one stays empty, and an empty list still gives the category and the closing mark.
TEST_F(OtherNearByListPageTest, SharesTheCategoryAndEveryEntryWithItsAddress) {
  struct Case {
    int kind;
    std::vector<Json> entries;
    const char* text;
  };
  const Case cases[] = {
      {2,
       {bikePoint("A", "m", "X"), bikePoint("B", "n", nullptr)},
       "在附近找 自行车租赁：1、A 地址：X；2、B 地址：暂无信息。"},
      {0,
       {station("鼓楼", "北京东路口"), station("新街口", nullptr)},
       "在附近找 公交站点：1、鼓楼 地址：北京东路口；2、新街口 地址：暂无信息。"},
      {1, {icPoint("网点", "")}, "在附近找 IC卡充值点：1、网点 地址：。"},
      {1, {}, "在附近找 IC卡充值点：。"},
  };
  for (const Case& c : cases) {
    auto page = open(c.entries, c.kind);
    EXPECT_EQ(page->shareText(), c.text);
  }
}

// Goes through the registry instead of the page's own factory, so the catalogue has to be
// registered before the first link is made into a page.
TEST_F(OtherNearByListPageTest, OpensByItsLinkAndMayBeRefilled) {
  PageCatalogue::registerAll(PageRegistry::shared());
  auto made =
      PageRegistry::shared().make(OtherNearByListPageLink{.poiList = {NearbyEntry::from(bikePoint("A", "m", "X"))}, .busOrICOrCycle = 2});
  auto page = std::dynamic_pointer_cast<OtherNearByListPage>(made);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->busOrICOrCycle(), 2);
  navigation->pushViewController(page, false);
  advance(0.1);
  EXPECT_EQ(row(*page, 0)->detailLabel()->text(), "m");

  // The result replaces the list instead of adding to it: one row before and two entries given
  // make two rows, not three, and B comes first.
  page->didReversePoiQueryResult(
      NearbyEntry::listFrom(Json::array({bikePoint("B", nullptr, "Y"), bikePoint("C", "n", "Z")}), 2));
  ASSERT_EQ(page->frame().table()->numberOfRows(0), 2);
  EXPECT_EQ(row(*page, 0)->nameLabel()->text(), "B");

  // A link with no fields set must still give a page that can be shown, with no rows.
  auto empty = std::dynamic_pointer_cast<OtherNearByListPage>(PageRegistry::shared().make(OtherNearByListPageLink{}));
  ASSERT_TRUE(empty);
  navigation->pushViewController(empty, false);
  advance(0.1);
  EXPECT_EQ(empty->frame().table()->numberOfRows(0), 0);
}

}  // namespace
