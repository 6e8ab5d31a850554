/*
 * Checks that a header view filled again through show() looks the same as one built by
 * initWithFrame with the same arguments. One view is carried through successive show() calls while
 * the view it is compared with is new, so a difference in shownChildren means something was left
 * from an earlier call. The section number and the disclosure button's selection are checked on
 * the reused view as well.
 */
#include <gtest/gtest.h>

#include "DZZPSectionHeaderView.h"
#include "LinesFixture.h"
#include "QQSectionHeaderView.h"
#include "ui/Button.h"

namespace {

// Implements both delegate interfaces, so one object serves both kinds of header; the overloads
// differ in the header type alone. The bodies are empty because no test here taps.
struct NoTaps : QQSectionHeaderViewDelegate, DZZPSectionHeaderViewDelegate {
  void sectionHeaderViewSectionOpened(QQSectionHeaderView&, int) override {}
  void sectionHeaderViewSectionClosed(QQSectionHeaderView&, int) override {}
  void sectionHeaderViewSectionOpened(DZZPSectionHeaderView&, int) override {}
  void sectionHeaderViewSectionClosed(DZZPSectionHeaderView&, int) override {}
};

// Designated initializers have to follow the order in which RealtimeStationRecord declares its
// fields, so reordering them there breaks this builder.
RealtimeStationRecord counted(const std::string& station, long long left, long long arrived, const std::string& busType,
                              const std::string& media) {
  return {.StationID = station,
          .ExpArriveBusStaNum = left,
          .StopBusStaNum = arrived,
          .BusType = busType,
          .MediaRouteName = media};
}

LineStationRecord station(const std::string& id) { return LineStationRecord{.StationID = id, .StationName = "站" + id}; }

class SectionHeaderReuseTest : public LinesFixture {
 protected:
  // Owned by the fixture, so the delegate outlives the test body whether or not a header keeps it
  // alive.
  std::shared_ptr<NoTaps> delegate = std::make_shared<NoTaps>();
};

// A line page's header shown again for one station after another shows
// exactly what a header built for that station shows: nothing of the
// vehicles, marks or texts of the station before.
TEST_F(SectionHeaderReuseTest, AReusedStationHeaderShowsWhatANewOneShows) {
  // The same full list goes into each call together with one station. Station 1 has no record in
  // it, which makes it the case where leftovers would stand out.
  const std::vector<RealtimeStationRecord> counts{
      counted("2", 2, 0, "1", "地铁换乘"),  // left only, last vehicle
      counted("2", 1, 3, "", "机场"),       // a second record for the same station
      counted("3", 0, 1, "2", ""),         // arrived only
      counted("4", 0, 0, "", "站台"),       // both counts 0: both marks
  };
  struct Shown {
    const char* station;
    int section;
    bool opened;
  };
  // The order matters: station 1 comes straight after 2 and after 3, which do have records, and 2
  // and 3 return with the opposite open state. Sections are the station number less one.
  const Shown sequence[] = {{"2", 1, true}, {"1", 0, false}, {"3", 2, false}, {"2", 1, false},
                            {"4", 3, true}, {"3", 2, true},  {"1", 0, true}};
  const ui::Rect frame{0, 0, 320, QQSectionHeaderView::kHeight};
  // Made once, outside the loop. Made anew in each pass, it would have no earlier station to carry
  // over and the comparison would prove nothing.
  auto reused = QQSectionHeaderView::make(frame);
  for (const Shown& shown : sequence) {
    SCOPED_TRACE(std::string("station ") + shown.station);
    const std::string title = "站" + std::string(shown.station);
    reused->show(title, shown.section, shown.opened, delegate, counts, station(shown.station));
    auto fresh = QQSectionHeaderView::initWithFrame(frame, title, shown.section, shown.opened, delegate, counts,
                                                    station(shown.station));
    EXPECT_EQ(shownChildren(*reused), shownChildren(*fresh));
    EXPECT_EQ(reused->section(), shown.section);
    EXPECT_EQ(reused->opened(), shown.opened);
    EXPECT_EQ(reused->disclosureButton()->isSelected(), shown.opened);
  }
}

// Title, section, open state and line name all change between the two show() calls, so any of them
// kept from the first would differ from the fresh header.
TEST_F(SectionHeaderReuseTest, AReusedLineHeaderShowsWhatANewOneShows) {
  const ui::Rect frame{0, 0, 320, DZZPSectionHeaderView::kHeight};
  auto reused = DZZPSectionHeaderView::make(frame);
  reused->show("开往火车站", 0, true, delegate, "12路");
  reused->show("开往鼓楼", 3, false, delegate, "7路");
  auto fresh = DZZPSectionHeaderView::initWithFrame(frame, "开往鼓楼", 3, false, delegate, "7路");
  EXPECT_EQ(shownChildren(*reused), shownChildren(*fresh));
  EXPECT_EQ(reused->section(), 3);
  EXPECT_FALSE(reused->disclosureButton()->isSelected());
}

}  // namespace
