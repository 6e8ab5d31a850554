/*
 * Checks how a transit plan becomes the words a rider reads, from the bare row texts through the
 * shared message to the labels of a list cell. Small plans are built from walks and rides, turned
 * into texts and compared literally. The cell tests then fill one cell repeatedly, because a
 * reused row must not keep anything from the plan it showed before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BusroutesPageCell.h"
#include "PlanRowTexts.h"
#include "PlanShareText.h"
#include "PlanSummaryView.h"
#include "TripPlans.h"
#include "mapkit/TransitRouteResult.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

using mapkit::TransitPlan;
using mapkit::TransitStep;
using Kind = TransitStep::Kind;
using TripPlans::plan;
using TripPlans::ride;
using TripPlans::twoLines;
using TripPlans::walk;

TEST(PlanRowTextsTest, TwoRidesWithWalksBetween) {
  const PlanRowTexts texts = PlanRowTexts::of(twoLines(), 0);
  EXPECT_EQ(texts.LineChain, "1路→2路");
  EXPECT_EQ(texts.stopsText(), "8站");
  EXPECT_EQ(texts.walkingText(), "200米");
  EXPECT_EQ(texts.kilometresText(), "6.54公里");
  EXPECT_EQ(texts.PlanDuration, "1时5分");
  EXPECT_EQ(texts.planNumberText(), "方案1");
  // The index counts from zero and the shown number from one, so index 3 reads 方案4; leaving the
  // index out is also allowed.
  EXPECT_EQ(PlanRowTexts::of(twoLines(), 3).planNumberText(), "方案4");
}

TEST(PlanRowTextsTest, StepsThatAreNotRidesOrThatLackTheirLine) {
  const PlanRowTexts walkOnly = PlanRowTexts::of(plan({walk(300), walk(45)}));
  EXPECT_EQ(walkOnly.LineChain, "");
  EXPECT_TRUE(walkOnly.walksOnly);
  EXPECT_EQ(walkOnly.chainText(), "步行") << "a walk reads as a walk, not as an empty line chain";
  EXPECT_EQ(walkOnly.walkingText(), "345米");

  TransitStep unnamed = ride("9路", 7);
  // The line's name sits in vehicleInfo. Without it the ride's 7 stops are left out as well, so
  // the sum below is 2 + 6 = 8 and not 15.
  unnamed.vehicleInfo.reset();
  const PlanRowTexts mixed = PlanRowTexts::of(plan({ride("1路", 2), unnamed, ride("地铁2号线", 6, Kind::Subway)}));
  EXPECT_EQ(mixed.LineChain, "1路→地铁2号线") << "a subway counts as a bus; a ride without its line adds nothing";
  EXPECT_EQ(mixed.stops, 8);
  EXPECT_EQ(mixed.walking, 0) << "ride distances are not walking";
  EXPECT_FALSE(mixed.walksOnly);

  unnamed.vehicleInfo.reset();
  EXPECT_FALSE(PlanRowTexts::of(plan({walk(20), unnamed})).walksOnly) << "an unnamed ride is still a ride";
  EXPECT_EQ(PlanRowTexts::of(plan({})).chainText(), "") << "no steps are no walk either";
}

TEST(PlanRowTextsTest, SumsOfManyLargeStepsDoNotWrap) {
  // Each walk still fits a 32-bit int, whose largest value is 2147483647, but the three add up to
  // 6000000000, so the sum needs a wider type.
  std::vector<TransitStep> steps(3, walk(2'000'000'000));
  EXPECT_EQ(PlanRowTexts::of(plan(steps)).walkingText(), "6000000000米");
}

TEST(PlanRowTextsTest, DurationLadder) {
  struct Case {
    int days, hours, minutes;
    const char* text;
  };
  // At most two units are shown. From one day up the minutes are dropped, so 1 day and 30 minutes
  // reads 1天; hours alone read 小时 but shorten to 时 beside another unit. A negative part counts as
  // absent, so -1 hours and 7 minutes reads 7分钟.
  for (const Case& c : std::vector<Case>{{0, 0, 0, "0分钟"},
                                         {0, 0, 45, "45分钟"},
                                         {0, 2, 0, "2小时"},
                                         {0, 2, 5, "2时5分"},
                                         {1, 0, 30, "1天"},
                                         {1, 3, 20, "1天3时"},
                                         {0, -1, 7, "7分钟"}}) {
    EXPECT_EQ(PlanRowTexts::durationText(c.days, c.hours, c.minutes), c.text)
        << c.days << " " << c.hours << " " << c.minutes;
  }
}

TEST(PlanRowTextsTest, KilometresRoundToTwoDecimals) {
  // 1005 metres is 1.005 km, which binary floating point holds as slightly less, so it rounds down
  // to 1.00; 12346 gives 12.346 and rounds up to 12.35.
  for (const auto& [metres, text] : std::vector<std::pair<int, std::string>>{
           {0, "0.00公里"}, {999, "1.00公里"}, {1005, "1.00公里"}, {12346, "12.35公里"}}) {
    EXPECT_EQ(PlanRowTexts::of(plan({}, metres)).kilometresText(), text) << metres;
  }
}

TEST(PlanShareTextTest, HeadingThenEveryPlanRunTogether) {
  EXPECT_EQ(PlanShareText::of("鼓楼", "新街口", {}), "鼓楼->新街口的导乘方案：");
  const TransitPlan second = plan({ride("地铁1号线", 4, Kind::Subway), walk(15)}, 2000);
  // The plans follow each other without a separator, and the subway ride is worded as a bus ride
  // too. A length of 2000 metres reads 2.00公里.
  EXPECT_EQ(PlanShareText::of("鼓楼", "新街口", {twoLines(), second}),
            "鼓楼->新街口的导乘方案："
            "方案1:1路→2路，乘坐公交车8站，步行200米，总长6.54公里。"
            "方案2:地铁1号线，乘坐公交车4站，步行15米，总长2.00公里。");
  EXPECT_EQ(PlanShareText::of("鼓楼", "鼓楼西", {plan({walk(566)}, 566)}),
            "鼓楼->鼓楼西的导乘方案：方案1:步行，步行566米，总长0.57公里。")
      << "a walk names no bus ride";
}

TEST(BusroutesPageCellTest, ShowsPlanOneUntilFilledThenTheRowTexts) {
  BusroutesPageCell cell;
  EXPECT_EQ(cell.reuseIdentifier(), "BusroutesPageCell");
  auto& summary = *cell.summary();
  // A new cell already carries the number of the first plan, while its stop label stays empty
  // until setTitle.
  EXPECT_EQ(summary.label(PlanSummaryView::kNumberTag)->text(), "方案1");
  EXPECT_EQ(summary.label(PlanSummaryView::kStopsTag)->text(), "");

  cell.setTitle(1, twoLines());
  const std::vector<std::pair<PlanSummaryView::Tag, std::string>> expected{
      {PlanSummaryView::kChainTag, "1路→2路"},   {PlanSummaryView::kNumberTag, "方案2"},
      {PlanSummaryView::kStopsTag, "8站"},       {PlanSummaryView::kWalkingTag, "200米"},
      {PlanSummaryView::kLengthTag, "6.54公里"}, {PlanSummaryView::kDurationTag, "1时5分"}};
  for (const auto& [tag, text] : expected) EXPECT_EQ(summary.label(tag)->text(), text) << tag;
  // The rectangle reads x, y, width, height.
  EXPECT_EQ(summary.label(PlanSummaryView::kChainTag)->frame(), (ui::Rect{70, 0, 240, 30}));
}

// Finds the picture by its file name among the direct subviews. A view without that picture gives
// false, the same answer as a hidden one.
bool busPictureShown(const PlanSummaryView& summary) {
  for (const auto& view : summary.subviews()) {
    // The cast gives null for labels and other views, so the pointer is tested before its image is
    // read.
    auto picture = std::dynamic_pointer_cast<ui::ImageView>(view);
    if (picture && picture->image().name() == "bus.png") return !picture->isHidden();
  }
  return false;
}

// A reused row shows each plan as what it is: a walk with neither a bus
// picture nor a stop count, a ride with both.
TEST(BusroutesPageCellTest, AWalkReadsAsWalkingWithoutBusOrStops) {
  struct Case {
    TransitPlan plan;
    const char* chain;
    const char* stops;
    bool busShown;
  };
  BusroutesPageCell cell;
  const PlanSummaryView& summary = *cell.summary();
  // The order matters: walk, ride, walk on one cell. The ride must bring the bus and the stop
  // count back, and the last walk must remove what the ride had shown.
  for (const Case& c : std::vector<Case>{{plan({walk(566)}, 566), "步行", "", false},
                                         {twoLines(), "1路→2路", "8站", true},
                                         {plan({walk(300), walk(45)}), "步行", "", false}}) {
    cell.setTitle(0, c.plan);
    EXPECT_EQ(summary.label(PlanSummaryView::kChainTag)->text(), c.chain);
    EXPECT_EQ(summary.label(PlanSummaryView::kStopsTag)->text(), c.stops) << c.chain;
    EXPECT_EQ(busPictureShown(summary), c.busShown) << c.chain;
    EXPECT_FALSE(summary.label(PlanSummaryView::kWalkingTag)->text().empty()) << "the walk's metres show";
  }
}

}  // namespace
