/*
 * Drives the bus request form the way a rider does, against scripted replies and a clock the tests
 * move by hand. A test first scripts the type list, because the form asks for it on opening, then
 * opens the page, types or picks values, submits, and reads the outcome from the sent URLs, the
 * toasts and the page left on top. Between them the tests cover the preset type, refusals, the
 * time-out, the two picker sheets and the room made for the keyboard.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "BancheCommitViewController.h"
#include "ButtonCell.h"
#include "CharterFixture.h"
#include "ConsoleRecorder.h"
#include "DateFormat.h"
#include "FieldTextCell.h"
#include "ProgressHud.h"
#include "UnmarkedWaits.h"
#include "protocol/QueryParameters.h"
#include "ui/Button.h"
#include "ui/DatePickerSheet.h"
#include "ui/Keyboard.h"
#include "ui/ListPickerSheet.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

class BancheCommitViewControllerPageTest : public CharterFixture {
 protected:
  // The default link presets nothing, which leaves the choice of type to the list's reply. The
  // result is null when the opened page is of another class.
  std::shared_ptr<BancheCommitViewController> openForm(const BancheCommitViewControllerLink& link = {}) {
    return std::dynamic_pointer_cast<BancheCommitViewController>(open(link));
  }
  // Types every required value into its row, as a rider would.
  void fillIn(const std::string& start = "北站") {
    // A tag is 200 plus the row number: 204 is the field in row 4. 201 and 205 are left out
    // because rows 1 and 5 hold the date and type buttons, which the form fills in by itself. A
    // failed assertion here ends only this helper, and the calling test runs on.
    for (const auto& [tag, text] : {std::pair{200, std::string("市一中")},
                                    {202, start},
                                    {203, std::string("南站")},
                                    {204, std::string("40")},
                                    {206, std::string("王老师")},
                                    {207, std::string("025-5550100")}}) {
      ASSERT_TRUE(driver.typeText(tag, text)) << driver.lastError();
    }
  }
  bool submit() { return driver.tapTag(BancheCommitViewController::kSubmitTag); }
  std::shared_ptr<ButtonCell> buttonRow(const BancheCommitViewController& page, int row) {
    return std::dynamic_pointer_cast<ButtonCell>(page.table()->cellForRow({0, row}));
  }
  std::vector<std::string> submissions() { return transport().requestedUrlsContaining("Submit_BusContracts"); }
  template <class Sheet>
  std::shared_ptr<Sheet> sheetShown() {
    // Gives the first overlay of the wanted class, or null when there is none, so the same call
    // serves to reach a sheet and to check that it has closed.
    for (const auto& overlay : window->overlays()) {
      if (auto sheet = std::dynamic_pointer_cast<Sheet>(overlay)) return sheet;
    }
    return nullptr;
  }
};

TEST_F(BancheCommitViewControllerPageTest, OpenedPlainTheFormTakesTheFirstTypeAndTomorrow) {
  // The one second delay leaves time to see the spinner before the reply; an immediate reply would
  // have removed it already.
  transport().replyAfter(typesUrl(), 1, busTypes(3).dump());
  auto page = openForm();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "提交班车需求");
  EXPECT_TRUE(page->view()->viewWithTag(ProgressHud::kTag));
  advance(1);
  EXPECT_FALSE(page->view()->viewWithTag(ProgressHud::kTag));

  EXPECT_EQ(page->form().Bustypeid, "1");
  EXPECT_EQ(buttonRow(*page, 5)->b1()->title(), "车型1");
  const std::string tomorrow =
      DateFormat::stringFromDate_yyMMdd(std::chrono::system_clock::now() + std::chrono::hours(24));
  EXPECT_EQ(buttonRow(*page, 1)->b1()->title(), tomorrow);
}

TEST_F(BancheCommitViewControllerPageTest, APresetTypeStaysAndAFailedTypeListLeavesThePickerEmpty) {
  transport().reply(typesUrl(), busTypes(3).dump());
  // The id 7 is not among the served ids 1 to 3, so a form that took the first type over the
  // preset would show up here as 1.
  auto preset = openForm({.Bustypeid = "7", .Busvoltype = "双层"});
  EXPECT_EQ(preset->form().Bustypeid, "7");
  EXPECT_EQ(buttonRow(*preset, 5)->b1()->title(), "双层");
  navigation->popViewController(false);

  transport().fail(typesUrl());
  auto page = openForm();
  EXPECT_FALSE(page->view()->viewWithTag(ProgressHud::kTag));
  EXPECT_TRUE(driver.toasts().empty());
  // With the list request failed, the picker still opens but has no rows.
  page->selectType(*buttonRow(*page, 5)->b1());
  auto sheet = sheetShown<ui::ListPickerSheet>();
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(sheet->rows().empty());
  // Confirming a sheet without rows has no row to take, so the form must come through with its
  // type id still empty.
  sheet->done();
  EXPECT_EQ(page->form().Bustypeid, "");
}

TEST_F(BancheCommitViewControllerPageTest, AnUntouchedFormSaysOnlyThatTheUnitIsMissing) {
  transport().reply(typesUrl(), busTypes(2).dump());
  auto page = openForm();
  ASSERT_TRUE(submit()) << driver.lastError();
  // Several other required values are empty as well; a single toast shows that checking stops at
  // the first one.
  EXPECT_EQ(driver.toasts().size(), 1u);
  EXPECT_TRUE(driver.toastSeen("用车单位不能为空！"));
  EXPECT_TRUE(submissions().empty());
}

TEST_F(BancheCommitViewControllerPageTest, TypedTextIsSentEscapedAndTrueClosesTheForm) {
  transport().reply(typesUrl(), busTypes(2).dump());
  transport().reply(submitUrlPrefix(), "true", 200, "text/plain");
  auto page = openForm();
  // Sent unescaped, this start would end at the ampersand and add a second People value of 9. The
  // checks below expect the whole text back as Startline and 40 as People.
  fillIn("北站&People=9");
  // The last field is still being edited when the rider taps submit.
  ASSERT_TRUE(ui::TextField::currentFirstResponder());
  ASSERT_TRUE(submit()) << driver.lastError();

  ASSERT_EQ(submissions().size(), 1u);
  const std::string url = submissions()[0];
  // Only the part after the question mark is parsed, otherwise the path would become part of the
  // first key.
  const auto query = bussim::QueryParameters::parse(url.substr(url.find('?') + 1));
  EXPECT_EQ(query.value("Applydept"), "市一中");
  EXPECT_EQ(query.value("Startline"), "北站&People=9");
  EXPECT_EQ(query.value("People"), "40");
  EXPECT_EQ(query.value("Bustype"), "1");
  EXPECT_EQ(query.value("Contphone"), "025-5550100") << "the field being edited hands its text over first";
  EXPECT_TRUE(driver.toastSeen("提交成功！"));
  // Gives the form time to close after the success toast.
  advance(1);
  EXPECT_NE(topPage(), page);
}

TEST_F(BancheCommitViewControllerPageTest, ARefusalOrAFailureSaysSoAndKeepsTheForm) {
  // A case either drops the connection or answers with the given body and status. The network flag
  // tells whether the connection toast must follow the refusal toast.
  struct Case {
    const char* what;
    const char* body;
    int status;
    bool drops;
    bool network;
  };
  // The first case shows that the reply is compared exactly, the third that a body of true counts
  // for nothing under status 500. Only the last two are transport failures and bring the second
  // toast.
  const Case cases[] = {{"true and a line break", "true\n", 200, false, false},
                        {"false", "false", 200, false, false},
                        {"error status", "true", 500, false, true},
                        {"no connection", "", 200, true, true}};
  transport().reply(typesUrl(), busTypes(2).dump());
  auto page = openForm();
  fillIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.drops)
      transport().fail(submitUrlPrefix());
    else
      transport().reply(submitUrlPrefix(), c.body, c.status, "text/plain");
    // Toasts from earlier cases stay in the driver's record, so each case is measured by how much
    // the counts grow. In the first case the refusals go from 0 to 1, in the second from 1 to 2.
    const std::size_t refused = toastCount("提交失败！");
    const std::size_t network = toastCount("网络连接不畅");
    ASSERT_TRUE(submit()) << driver.lastError();
    // The connection toast comes later than the refusal, so counting before this delay has passed
    // could miss it.
    advance(BancheCommitViewController::kSecondToastDelay);
    EXPECT_EQ(toastCount("提交失败！"), refused + 1);
    EXPECT_EQ(toastCount("网络连接不畅"), network + (c.network ? 1 : 0));
    EXPECT_EQ(topPage(), page);
    // The typed values have to survive a refusal, since the next case submits the same form
    // without filling it in again.
    EXPECT_EQ(page->form().Applydept, "市一中");
  }
}

TEST_F(BancheCommitViewControllerPageTest, ASubmissionWaitsUnderTheOverlay) {
  transport().reply(typesUrl(), busTypes(1).dump());
  transport().replyAfter(submitUrlPrefix(), 1, "true", 200, "text/plain");
  openForm();
  fillIn();
  // Has to exist before the tap, because it measures the waiting that the tap brings about.
  const UnmarkedWaits waits(driver);
  ASSERT_TRUE(submit()) << driver.lastError();
  EXPECT_EQ(submissions().size(), 1u);
  EXPECT_EQ(waits.seconds(), 0);
  // There is no advance between the tap and this check: by the time the tap returns, the reply due
  // after one second has been handled.
  EXPECT_FALSE(driver.findTag(ProgressHud::kTag)) << "the overlay goes with the reply";
}

TEST_F(BancheCommitViewControllerPageTest, ASubmissionWaitsNoLongerThanItsTimeOut) {
  transport().reply(typesUrl(), busTypes(1).dump());
  // A reply due after 600 seconds lies far beyond the form's own limit, so it is the limit that
  // ends the wait.
  transport().replyAfter(submitUrlPrefix(), 600, "true", 200, "text/plain");
  auto page = openForm();
  fillIn();
  const double before = loop().now();
  ASSERT_TRUE(submit()) << driver.lastError();
  // Measured on the loop's clock rather than in real time, so the test does not sit through the
  // time-out. One second of slack is allowed.
  const double waited = loop().now() - before;
  EXPECT_LE(waited, BancheCommitViewController::kSubmitTimeout + 1);
  EXPECT_TRUE(driver.toastSeen("提交失败！"));
  EXPECT_EQ(topPage(), page);
}

TEST_F(BancheCommitViewControllerPageTest, ThePickersStartAtTodayAndTheFirstTypeAndSetTheirRows) {
  transport().reply(typesUrl(), busTypes(3).dump());
  auto page = openForm();

  page->selectDate(*buttonRow(*page, 1)->b1());
  auto dates = sheetShown<ui::DatePickerSheet>();
  ASSERT_TRUE(dates);
  EXPECT_EQ(dates->title(), "用车时间");
  EXPECT_EQ(dates->date(), ui::DatePickerSheet::today()) << "not the row's date";
  // One tap on the year column's down button moves the sheet a year back, which shows that a past
  // date is accepted.
  ASSERT_TRUE(driver.tapTag(ui::DatePickerSheet::kDownTag + ui::DatePickerSheet::Year)) << driver.lastError();
  ASSERT_TRUE(driver.tapText("完成")) << driver.lastError();
  EXPECT_FALSE(sheetShown<ui::DatePickerSheet>());
  auto lastYear = ui::DatePickerSheet::today();
  // The day is capped at 28 so that going back a year cannot produce a date that does not exist:
  // 2028-02-29 becomes 2027-02-28. Only the four digits of the year are compared below, so the cap
  // does not affect the result.
  lastYear = std::chrono::year_month_day{lastYear.year() - std::chrono::years{1}, lastYear.month(),
                                         std::min(lastYear.day(), std::chrono::day{28})};
  EXPECT_EQ(page->form().Useingtime.substr(0, 4), ui::DatePickerSheet::isoText(lastYear).substr(0, 4))
      << "past dates are taken";
  EXPECT_EQ(buttonRow(*page, 1)->b1()->title(), page->form().Useingtime);

  // Created before the sheet is cancelled, so that the line written on cancelling is recorded.
  ConsoleRecorder console;
  page->selectType(*buttonRow(*page, 5)->b1());
  ASSERT_TRUE(sheetShown<ui::ListPickerSheet>());
  EXPECT_EQ(sheetShown<ui::ListPickerSheet>()->selectedRow(), 0);
  ASSERT_TRUE(driver.tapText("取消")) << driver.lastError();
  EXPECT_NE(console.text().find("Block Picker Canceled"), std::string::npos);
  EXPECT_EQ(page->form().Bustypeid, "1");

  page->selectType(*buttonRow(*page, 5)->b1());
  // Rows count from 0, so adding 2 picks the third type, which has id 3.
  ASSERT_TRUE(driver.tapTag(ui::ListPickerSheet::kFirstRowTag + 2)) << driver.lastError();
  ASSERT_TRUE(driver.tapText("完成")) << driver.lastError();
  EXPECT_EQ(page->form().Bustypeid, "3");
  EXPECT_EQ(buttonRow(*page, 5)->b1()->title(), "车型3");
}

TEST_F(BancheCommitViewControllerPageTest, TheTableMakesRoomForTheKeyboardWhileAFieldEdits) {
  transport().reply(typesUrl(), busTypes(1).dump());
  auto page = openForm();
  // Read before the tap, because the table shrinks as soon as a field starts editing.
  const double fullHeight = page->view()->bounds().height();
  ASSERT_TRUE(driver.tapTag(204)) << driver.lastError();
  auto field = ui::TextField::currentFirstResponder();
  ASSERT_TRUE(field);
  EXPECT_EQ(field->keyboardType(), ui::TextField::KeyboardType::NumberPad);
  // The table gives up the keyboard's height and a further 10 points.
  EXPECT_EQ(page->table()->frame().height(), fullHeight - ui::Keyboard::kHeight - 10);
  // The row moves up as far as the content lets it, and is in sight.
  const ui::Rect row = page->table()->rectForRow({0, 4});
  EXPECT_GT(page->table()->contentOffset().y, 0);
  // Row and offset are both in content coordinates: the visible band runs from the offset to the
  // offset plus the table's height, and the row has to lie wholly inside it.
  EXPECT_GE(row.minY(), page->table()->contentOffset().y);
  EXPECT_LE(row.maxY(), page->table()->contentOffset().y + page->table()->frame().height());

  field->resignFirstResponder();
  EXPECT_EQ(page->table()->frame().height(), fullHeight);
}

}  // namespace
