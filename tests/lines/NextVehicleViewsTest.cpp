/*
 * Checks the station page's vehicle rows and section headers by building them on a headless window
 * and reading back frames, texts and image names. JSON entries from the helpers become records,
 * the records are set into rows, and the assertions look the resulting child views up by text or
 * image name. Taps go through the driver, and the delegate calls they cause are collected as
 * strings in one recorder. The expected frames are in points, in a row 320 points wide.
 */
#include <gtest/gtest.h>

#include "DZTXDetailView.h"
#include "DZZPSectionHeaderView.h"
#include "LinesFixture.h"
#include "ProgressHud.h"
#include "ui/ActivityIndicator.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ProgressOverlay.h"
#include "ui/TextLayout.h"

namespace {

// Only the plate varies, so a label holding a plate tells one vehicle from another, while the stop
// and forecast texts are the same for all of them.
Json vehicle(const std::string& name) {
  return {{"ArriveStaName", "新街口"},
          {"ForeCastInfo1", "还有2站"},
          {"BusName", name},
          {"ForeCastInfo2", "约3分钟"},
          {"BusID", "77"},
          {"StationID", "300"}};
}

// Plates count up from zero: entry(2) lists 苏A-000 and 苏A-001. With zero vehicles the list is
// present but empty, which is a different input from the missing record that row() can also pass.
Json entry(int vehicles) {
  Json list = Json::array();
  for (int index = 0; index < vehicles; ++index) list.push_back(vehicle("苏A-00" + std::to_string(index)));
  return {{"RouteID", 12},
          {"RouteName", "12路"},
          {"StationID", "300"},
          {"StationName", "鼓楼"},
          {"EndStaInfo", "开往火车站"},
          {"FirtLastShiftInfo", "首班 06:00"},
          {"FirtLastShiftInfo2", "末班 22:00"},
          {"RealtimeInfoList", list}};
}

// Writes each delegate call down as one line, with its arguments in the order received. Comparing
// the whole list therefore checks the order and the number of calls as well as their values.
struct RowActions : DZTXDetailViewDelegate, DZZPSectionHeaderViewDelegate {
  std::vector<std::string> calls;
  void daoZhanTiXing(const std::string& routeId, const std::string& routeName, const std::string& station) override {
    calls.push_back("remind " + routeId + " " + routeName + " " + station);
  }
  void ChaKanXianLu(const std::string& routeId, const std::string& showTitle, const std::string& showId,
                    const std::string& title) override {
    calls.push_back("line " + routeId + " " + showTitle + " " + showId + " " + title);
  }
  void shuaXin(int section) override { calls.push_back("refresh " + std::to_string(section)); }
  void sectionHeaderViewSectionOpened(DZZPSectionHeaderView&, int section) override {
    calls.push_back("opened " + std::to_string(section));
  }
  void sectionHeaderViewSectionClosed(DZZPSectionHeaderView&, int section) override {
    calls.push_back("closed " + std::to_string(section));
  }
};

class NextVehicleViewsTest : public LinesFixture {
 protected:
  // What the page chose for a row without vehicles.
  static constexpr const char* kNotice = "暂无来车";

  // A row built as the station page builds it, shown on the window.
  std::shared_ptr<DZTXDetailView> row(const std::optional<Json>& json, int section = 2) {
    auto view = std::make_shared<DZTXDetailView>(ui::Rect{0, 100, 320, 140});
    view->setDelegate(actions);
    view->setNoVehicleText(kNotice);
    window->addSubview(view);
    // Without JSON the row is set with no record at all, not with a record of empty fields.
    view->setview(json ? std::optional(StationRouteRecord::from(*json)) : std::nullopt, section);
    return view;
  }

  template <class T>
  static std::shared_ptr<T> find(const ui::View& parent, const std::function<bool(T&)>& matches) {
    // Looks only at direct children and returns the first match in subview order. Views nested
    // deeper are not found, and the result is null when nothing matches.
    for (const auto& child : parent.subviews()) {
      auto typed = std::dynamic_pointer_cast<T>(child);
      if (typed && matches(*typed)) return typed;
    }
    return nullptr;
  }
  // A missing label gives nullopt, which never equals a Rect, so comparing the result with an
  // expected frame also checks that the label exists.
  static std::optional<ui::Rect> labelFrame(const ui::View& parent, const std::string& text) {
    auto label = find<ui::Label>(parent, [&](ui::Label& l) { return l.text() == text; });
    return label ? std::optional(label->frame()) : std::nullopt;
  }
  // Frames come in subview order, which need not run from top to bottom. Expected lists must
  // follow that order.
  static std::vector<ui::Rect> imageFrames(const ui::View& parent, const std::string& name) {
    std::vector<ui::Rect> frames;
    for (const auto& child : parent.subviews()) {
      auto image = std::dynamic_pointer_cast<ui::ImageView>(child);
      if (image && image->image().name() == name) frames.push_back(image->frame());
    }
    return frames;
  }
  static std::shared_ptr<ui::Button> button(const ui::View& parent, const std::string& title) {
    return find<ui::Button>(parent, [&](ui::Button& b) { return b.title() == title; });
  }

  // Rows and headers of one test share this recorder, so their calls gather in a single list.
  std::shared_ptr<RowActions> actions = std::make_shared<RowActions>();
};

TEST_F(NextVehicleViewsTest, TheRowIsLaidOutByTheNumberOfVehicles) {
  struct Case {
    int vehicles;
    double height;
    double firstPositionY;  // -1: no vehicle drawn
    double buttonsY;
    bool noticeShown;
  };
  // A second vehicle adds 80 points: the height goes from 140 to 220 and the buttons move from 104
  // to 184. Three vehicles give the short row with no vehicle drawn, yet without the notice, which
  // belongs to the empty list alone.
  const Case cases[] = {
      {0, 140, -1, 104, true}, {1, 140, 40, 104, false}, {2, 220, 30, 184, false}, {3, 140, -1, 104, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vehicles) + " vehicles");
    auto view = row(entry(c.vehicles));
    EXPECT_EQ(view->frame(), (ui::Rect{0, 100, 320, c.height}));
    const auto positions = imageFrames(*view, "icon_position.png");
    if (c.firstPositionY < 0) {
      EXPECT_TRUE(positions.empty());
    } else {
      ASSERT_FALSE(positions.empty());
      EXPECT_EQ(positions[0], (ui::Rect{20, c.firstPositionY, 20, 20}));
      EXPECT_EQ(labelFrame(*view, "新街口(还有2站)"), (ui::Rect{50, c.firstPositionY, 250, 20}));
      // The plate stays at 70 in both layouts; only the line with the stop moves, from 40 with one
      // vehicle to 30 with two.
      EXPECT_EQ(labelFrame(*view, "苏A-000"), (ui::Rect{50, 70, 100, 20}));
      // The fallback rectangle makes a missing label fail the comparison instead of reading an
      // empty optional.
      EXPECT_EQ(labelFrame(*view, "约3分钟").value_or(ui::Rect{}).y(), 70);
    }
    EXPECT_EQ(labelFrame(*view, kNotice).has_value(), c.noticeShown);
    for (const auto& [title, x] : {std::pair{"到站提醒", 10.0}, {"查看路线", 110.0}, {"刷新", 210.0}}) {
      auto shown = button(*view, title);
      ASSERT_TRUE(shown) << title;
      EXPECT_EQ(shown->frame(), (ui::Rect{x, c.buttonsY, 90, 30}));
    }
    // The alarm picture lies 4 points inside the reminder button on both axes: 10 + 4 = 14 across,
    // and 104 + 4 = 108 down in the short row.
    EXPECT_EQ(imageFrames(*view, "naozhong1.png"), (std::vector<ui::Rect>{{14, c.buttonsY + 4, 22, 22}}));
    view->removeFromSuperview();
  }
}

TEST_F(NextVehicleViewsTest, ARowSetAgainShowsWhatARowBuiltAfreshShows) {
  Json otherPlates = entry(2);
  // Changes one value in each vehicle and empties the second departure text, so the first reuse
  // keeps the layout for two vehicles and must replace texts only.
  otherPlates["RealtimeInfoList"][0]["BusName"] = "苏B-100";
  otherPlates["RealtimeInfoList"][1]["ForeCastInfo2"] = "约9分钟";
  otherPlates["FirtLastShiftInfo2"] = nullptr;
  auto reused = row(entry(2));
  // The steps go through two, one, no and three vehicles, then no entry, and back to two, so the
  // reused row has to shrink and grow again. A child left over from an earlier step would appear
  // as an extra line in the comparison below.
  for (const std::optional<Json>& next : {std::optional(otherPlates), std::optional(entry(1)), std::optional(entry(0)),
                                          std::optional(entry(3)), std::optional<Json>(), std::optional(entry(2))}) {
    SCOPED_TRACE(next ? next->dump() : "no entry");
    // The section changes too, from the default 2 to 1, to match the fresh row.
    reused->setview(next ? std::optional(StationRouteRecord::from(*next)) : std::nullopt, 1);
    auto fresh = row(next, 1);
    EXPECT_EQ(shownChildren(*reused), shownChildren(*fresh));
    EXPECT_EQ(reused->frame(), fresh->frame());
    fresh->removeFromSuperview();
  }
}

TEST_F(NextVehicleViewsTest, TheSecondVehicleSitsBelowASeparator) {
  auto view = row(entry(2));
  // The second vehicle repeats the first one 80 points lower: the plate moves from 70 to 150 and
  // the position icon from 30 to 110.
  EXPECT_EQ(labelFrame(*view, "苏A-001"), (ui::Rect{50, 150, 100, 20}));
  EXPECT_EQ(imageFrames(*view, "icon_position.png"), (std::vector<ui::Rect>{{20, 30, 20, 20}, {20, 110, 20, 20}}));
  EXPECT_EQ(imageFrames(*view, "icon_pai.png"), (std::vector<ui::Rect>{{150, 70, 20, 20}, {150, 150, 20, 20}}));
  // Each separator spans the row, as the row spans its table (mended: they
  // ended at 250 of 320 points).
  EXPECT_EQ(imageFrames(*view, "detail_line.png"),
            (std::vector<ui::Rect>{{0, 175, 320, 2}, {0, 26, 320, 2}, {0, 95, 320, 2}}));
  EXPECT_EQ(labelFrame(*view, kNotice), std::nullopt);
}

TEST_F(NextVehicleViewsTest, TheDeparturesShowOneOrBothTexts) {
  Json both = entry(1);
  // The two texts share one label, joined by exactly 19 spaces.
  EXPECT_TRUE(labelFrame(*row(both), "首班 06:00" + std::string(19, ' ') + "末班 22:00"));
  Json nullSecond = entry(1);
  // A null second text and an absent one give different results. Null leaves the first text alone,
  // while a missing key still adds the 19 spaces after it, as the last case shows.
  nullSecond["FirtLastShiftInfo2"] = nullptr;
  EXPECT_EQ(labelFrame(*row(nullSecond), "首班 06:00"), (ui::Rect{25, 0, 290, 30}));
  Json missingSecond = entry(1);
  missingSecond.erase("FirtLastShiftInfo2");
  EXPECT_TRUE(labelFrame(*row(missingSecond), "首班 06:00" + std::string(19, ' ')));
}

// Mended: "首班… 高峰加密：07:00-0…" was cut; the line shrinks to show it whole.
TEST_F(NextVehicleViewsTest, LongDeparturesShrinkToShowBothTextsWhole) {
  Json peak = entry(1);
  peak["FirtLastShiftInfo"] = "首班05:51 末班21:11";
  peak["FirtLastShiftInfo2"] = "高峰加密：07:00-09:00 17:00-19:00";
  auto view = row(peak);
  auto departures = find<ui::Label>(*view, [](ui::Label& l) { return l.text().find("高峰加密") != std::string::npos; });
  ASSERT_TRUE(departures);
  // The effective style carries the font size after shrinking, so the bounds below describe the
  // text as drawn: smaller than 12 but no smaller than 9.
  const ui::TextStyle style = departures->effectiveStyle();
  EXPECT_LT(style.font.size, 12);
  EXPECT_GE(style.font.size, 9);
  // Measures the same font without the label's own line breaking and without its frame, so the
  // width is that of the whole text and can be held against the frame.
  ui::TextStyle unclipped = style;
  unclipped.lineBreak = ui::LineBreakMode::Clip;
  EXPECT_LE(ui::TextLayout::measure(departures->text(), unclipped, {0, 0}).width, departures->frame().width());
}

TEST_F(NextVehicleViewsTest, AnEmptyEntryShowsThePagesNoticeAndItsButtonsDoNothing) {
  auto view = row(std::nullopt);
  EXPECT_EQ(view->frame().height(), DZTXDetailView::kShortHeight);
  EXPECT_EQ(labelFrame(*view, kNotice), (ui::Rect{0, 10, 320, 80}));
  // The buttons are still there and the taps must land. It is the missing entry that keeps the
  // delegate from being called.
  for (const char* title : {"到站提醒", "查看路线", "刷新"}) ASSERT_TRUE(driver.tapText(title));
  EXPECT_TRUE(actions->calls.empty());
}

TEST_F(NextVehicleViewsTest, TheButtonsReportTheEntryTheRowWasBuiltFrom) {
  // Section 4 differs from the helper's default, so the refresh call shows that the number comes
  // from setview.
  row(entry(1), 4);
  for (const char* title : {"到站提醒", "查看路线", "刷新"}) ASSERT_TRUE(driver.tapText(title));
  // The two calls order their values differently: the reminder ends with the station's ID, while
  // the line call has the station's name, its ID and then the route's name.
  EXPECT_EQ(actions->calls, (std::vector<std::string>{"remind 12 12路 300", "line 12 鼓楼 300 12路", "refresh 4"}));
}

TEST_F(NextVehicleViewsTest, BuildingTheRowTakesOneBusyViewOffTheWindowPageOverlayFirst) {
  auto pageView = std::make_shared<ui::View>(ui::Window::screenBounds());
  // Index 0 puts the page under the other views of the window, while the spinner is added straight
  // to the window.
  window->insertSubview(pageView, 0);
  auto overlay = ProgressHud::show(pageView, ProgressHud::kWaitLabel);
  auto spinner = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::White);
  // The spinner carries the same tag as the overlay, which makes both of them candidates for
  // removal.
  spinner->setTag(ProgressHud::kTag);
  window->addSubview(spinner);

  // One busy view goes for each row built: the page's overlay first, the window's spinner with the
  // second row. The third row finds neither and must still build.
  row(entry(1));
  EXPECT_FALSE(overlay->superview());
  EXPECT_TRUE(spinner->superview());
  row(entry(1));
  EXPECT_FALSE(spinner->superview());
  row(entry(1));  // nothing left to take: no harm
}

TEST_F(NextVehicleViewsTest, TheHeaderShowsTheLineAndReportsEachTapAsOpenOrClose) {
  auto header = DZZPSectionHeaderView::initWithFrame({0, 0, 320, 35}, "开往火车站", 3, false, actions, "12路");
  window->addSubview(header);
  EXPECT_EQ(header->titleLabel()->text(), "开往火车站");
  EXPECT_EQ(header->titleLabel()->frame(), (ui::Rect{90, 0, 220, 35}));
  EXPECT_EQ(header->routeLabel()->text(), "12路");
  EXPECT_FALSE(header->disclosureButton()->isSelected());

  // The first tap lands on the title, which starts at x 90, and the second to the left of it, so
  // both places must toggle the same header.
  ASSERT_TRUE(driver.tapAt({200, 17}));
  EXPECT_TRUE(header->disclosureButton()->isSelected());
  ASSERT_TRUE(driver.tapAt({20, 17}));
  EXPECT_EQ(actions->calls, (std::vector<std::string>{"opened 3", "closed 3"}));

  // A header created as open starts out selected without any tap.
  auto open = DZZPSectionHeaderView::initWithFrame({0, 0, 320, 35}, "开往火车站", 0, true, actions, "12路");
  EXPECT_TRUE(open->disclosureButton()->isSelected());
}

// Mended: a four-character line name lost its end ("早班…") in the 62-point
// label; names shrink before they are cut, and numbered ones keep their size.
TEST_F(NextVehicleViewsTest, TheHeadersLineNameShrinksToShowWhole) {
  for (const std::string name : {"12路", "167路", "早班专线", "高铁接驳线"}) {
    SCOPED_TRACE(name);
    auto header = DZZPSectionHeaderView::initWithFrame({0, 0, 320, 35}, "开往火车站", 0, false, actions, name);
    const ui::Label& route = *header->routeLabel();
    ui::TextStyle unclipped = route.effectiveStyle();
    // The suffix picks out the numbered lines, which must stay at size 16. The other names may
    // shrink and only have to fit.
    if (name.ends_with("路")) EXPECT_EQ(unclipped.font.size, 16);
    unclipped.lineBreak = ui::LineBreakMode::Clip;
    EXPECT_LE(ui::TextLayout::measure(route.text(), unclipped, {0, 0}).width, route.frame().width());
  }
}

}  // namespace
