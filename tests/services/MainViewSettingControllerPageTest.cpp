/*
 * Tests the wheel on which the rider picks the start page. The chosen row's index is stored under
 * "mainpage" and read back when the page opens. Storing belongs to the rider's choice by tap or
 * drag; opening alone must leave the store as it was, whatever it holds.
 */
#include <gtest/gtest.h>

#include "AboutPagesFixture.h"
#include "MainViewSettingController.h"
#include "PublicMethod.h"
#include "ui/Label.h"
#include "ui/PickerView.h"

namespace {

class MainViewSettingControllerPageTest : public AboutPagesFixture {
 protected:
  std::shared_ptr<MainViewSettingController> openPicker() {
    return open<MainViewSettingController>(MainViewSettingControllerLink{});
  }
  static std::string rowText(const MainViewSettingController& page, int row) {
    auto label = std::dynamic_pointer_cast<ui::Label>(page.myPickerView()->viewForRow(row));
    return label ? label->text() : "<none>";
  }
};

TEST_F(MainViewSettingControllerPageTest, WithNothingStoredItOpensOnTheLineQueryAndChoosingNearbyStoresThree) {
  auto page = openPicker();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "");
  const std::vector<std::string> choices{"线路查询", "站点查询", "导乘", "周边", "资讯信息", "我的收藏", "失物招领", "意见反馈"};
  EXPECT_EQ(page->myPickerData(), choices);
  ASSERT_EQ(page->myPickerView()->numberOfRows(), 8);
  for (int row = 0; row < 8; ++row) EXPECT_EQ(rowText(*page, row), choices[static_cast<std::size_t>(row)]);
  EXPECT_EQ(page->myPickerView()->selectedRow(), 0);
  // Row 0 is selected merely as the default, and a default must not turn into a stored choice.
  EXPECT_FALSE(PublicMethod::getObjectForKey("mainpage")) << "opening stores nothing";

  // "周边" lies half under the wheel's edge: the rider turns the wheel by a row first.
  ASSERT_TRUE(driver.tapText("导乘")) << driver.lastError();
  ASSERT_TRUE(driver.tapText("周边")) << driver.lastError();
  EXPECT_EQ(page->myPickerView()->selectedRow(), 3);
  // The index is stored as a JSON number, not as the row's text.
  EXPECT_EQ(PublicMethod::getObjectForKey("mainpage"), Value(Json(3)));
}

TEST_F(MainViewSettingControllerPageTest, OpensOnTheStoredChoiceWithinTheList) {
  // The stored value is brought into the eight rows: 42 becomes the last row, 7, and -3 becomes 0.
  // The text "6" is read as a number, while "x", an object and null fall back to row 0.
  const std::pair<Json, int> cases[] = {{Json(5), 5}, {Json("6"), 6}, {Json(42), 7}, {Json(-3), 0},
                                        {Json("x"), 0}, {Json::object(), 0}, {Json(nullptr), 0}};
  for (const auto& [stored, row] : cases) {
    PublicMethod::setObject(stored, "mainpage");
    auto page = openPicker();
    EXPECT_EQ(page->myPickerView()->selectedRow(), row) << stored.dump();
    // The value stays even when it was out of range: 42 is still stored while row 7 shows.
    EXPECT_EQ(PublicMethod::getObjectForKey("mainpage"), Value(stored)) << "showing it changes nothing";
    navigation->popViewController(false);
  }
}

TEST_F(MainViewSettingControllerPageTest, ADragSettlesOnARowAndStoresIt) {
  auto page = openPicker();
  const auto& picker = page->myPickerView();
  // The finger moves up by two rows and 10 more. The surplus leaves the wheel between rows, so it
  // has to settle back on row 2.
  ASSERT_TRUE(driver.drag(picker->convertToWindow({160, 150}), {0, -2 * ui::PickerView::kRowHeight - 10}))
      << driver.lastError();
  // Gives the wheel time to come to rest before row and store are read.
  advance(1);
  EXPECT_EQ(picker->selectedRow(), 2);
  EXPECT_EQ(PublicMethod::getObjectForKey("mainpage"), Value(Json(2)));
}

TEST_F(MainViewSettingControllerPageTest, ARowKeepsItsLookWhenItsViewIsOfferedAgain) {
  auto page = openPicker();
  // Holding the first view keeps it alive, so an equal pointer after the reload means the same
  // view and not a new one at a reused address.
  const auto first = page->myPickerView()->viewForRow(4);
  page->myPickerView()->reloadAllComponents();
  auto label = std::dynamic_pointer_cast<ui::Label>(page->myPickerView()->viewForRow(4));
  ASSERT_TRUE(label);
  EXPECT_EQ(label, first) << "the row's view is used again";
  EXPECT_EQ(label->text(), "资讯信息");
  // A reused view has to carry the row's text and its font settings again after the reload.
  EXPECT_TRUE(label->font().bold);
  EXPECT_EQ(label->font().size, 15);
  EXPECT_TRUE(label->adjustsFontSizeToFitWidth());
  EXPECT_EQ(label->minimumFontSize(), 8);
}

}  // namespace
