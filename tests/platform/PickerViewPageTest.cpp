/*
 * Drives a picker of numbered rows through code, taps and drags, and checks both which row it
 * reports and which row lies in its middle. NumberRows is data source and delegate at once: it
 * supplies the labels on a reload and records the choices the picker reports. The fixture puts the
 * picker in the window and reloads it, so a test starts with eight rows and row 0 selected. After
 * a tap or drag the tests advance the time before they look at the selection.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/Label.h"
#include "ui/PickerView.h"
#include "ui/ScrollView.h"

namespace {

// Rows "0", "1", ... in labels; counts the labels it makes and keeps the choices told.
class NumberRows : public ui::PickerViewDataSource, public ui::PickerViewDelegate {
 public:
  int numberOfRowsInPickerView(ui::PickerView&) override { return count; }
  // A null or foreign view fails the cast and leads to a new label, so `made` stays unchanged when
  // the picker hands back an old label.
  std::shared_ptr<ui::View> pickerViewForRow(ui::PickerView&, int row, std::shared_ptr<ui::View> reusing) override {
    auto label = std::dynamic_pointer_cast<ui::Label>(reusing);
    if (!label) {
      label = std::make_shared<ui::Label>();
      ++made;
    }
    label->setText(prefix + std::to_string(row));
    return label;
  }
  void pickerViewDidSelectRow(ui::PickerView&, int row) override { chosen.push_back(row); }

  int count = 8;
  int made = 0;
  std::string prefix;
  std::vector<int> chosen;
};

class PickerViewPageTest : public UiFixture {
 protected:
  PickerViewPageTest() {
    picker = std::make_shared<ui::PickerView>(ui::Rect{0, 100, 320, ui::PickerView::kDefaultHeight});
    picker->setDataSource(rows);
    picker->setDelegate(rows);
    window->addSubview(picker);
    picker->reloadAllComponents();
  }
  std::string text(int row) const {
    auto label = std::dynamic_pointer_cast<ui::Label>(picker->viewForRow(row));
    return label ? label->text() : "<none>";
  }
  // The row whose middle lies in the middle of the picker.
  int rowInBand() const {
    // Row r at rest has its middle at r * kRowHeight + kRowHeight / 2 in the scrolled content, and
    // the division cut to an int gives r.
    const double middle = picker->scrollView()->contentOffset().y + picker->frame().height() / 2;
    return static_cast<int>(middle / ui::PickerView::kRowHeight);
  }

  std::shared_ptr<NumberRows> rows = std::make_shared<NumberRows>();
  std::shared_ptr<ui::PickerView> picker;
};

// Rows out of range are clamped: with eight rows, 12 selects 7 and -4 selects 0. Selecting from
// code leaves the delegate untold.
TEST_F(PickerViewPageTest, SelectingFromCodeBringsTheRowToTheBandUntold) {
  EXPECT_EQ(picker->numberOfRows(), 8);
  EXPECT_EQ(picker->selectedRow(), 0);
  EXPECT_EQ(rowInBand(), 0);
  for (const auto& [asked, selected] : std::vector<std::pair<int, int>>{{5, 5}, {7, 7}, {12, 7}, {-4, 0}}) {
    picker->selectRow(asked, false);
    EXPECT_EQ(picker->selectedRow(), selected) << asked;
    EXPECT_EQ(rowInBand(), selected) << asked;
  }
  EXPECT_TRUE(rows->chosen.empty());
}

TEST_F(PickerViewPageTest, ATappedRowComesToTheBandAndIsTold) {
  ASSERT_TRUE(driver.tapText("2")) << driver.lastError();
  advance(1);
  EXPECT_EQ(picker->selectedRow(), 2);
  EXPECT_EQ(rowInBand(), 2);
  ASSERT_TRUE(driver.tapText("2")) << driver.lastError();
  EXPECT_EQ(rows->chosen, std::vector<int>{2}) << "the row already chosen is not told again";
}

TEST_F(PickerViewPageTest, ADragSettlesOnTheNearestRow) {
  // Each drag begins where the one before settled. A finger moving up goes to higher rows: -50
  // leads from row 0 to 1, -60 from 1 to 3, and the two long drags stop at the last and the first
  // row.
  const struct {
    double fingerTravel;
    int row;
  } cases[] = {{-50, 1}, {-60, 3}, {-500, 7}, {400, 0}};
  int expected = 0;
  for (const auto& c : cases) {
    ASSERT_TRUE(driver.drag({160, 200}, {0, c.fingerTravel})) << driver.lastError();
    advance(1);
    EXPECT_EQ(picker->selectedRow(), c.row) << c.fingerTravel;
    EXPECT_EQ(rowInBand(), c.row) << c.fingerTravel;
    EXPECT_DOUBLE_EQ(std::fmod(picker->scrollView()->contentOffset().y + picker->frame().height() / 2 -
                                   ui::PickerView::kRowHeight / 2,
                               ui::PickerView::kRowHeight),
                     0)
        << "at rest on a row";
    expected = c.row;
  }
  EXPECT_EQ(rows->chosen, (std::vector<int>{1, 3, 7, 0}));
  EXPECT_EQ(picker->selectedRow(), expected);
}

// The second reload hands the eight old labels back, so `made` stays at 8. Cutting the rows to 3
// pulls the selection from 6 to 2, no rows give -1, and rows that return after that start at 0.
TEST_F(PickerViewPageTest, ReloadingOffersEachRowItsViewAndKeepsTheSelectionWithinTheRows) {
  picker->selectRow(6, false);
  rows->prefix = "#";
  picker->reloadAllComponents();
  EXPECT_EQ(rows->made, 8) << "no new views";
  EXPECT_EQ(text(6), "#6");
  EXPECT_EQ(picker->selectedRow(), 6);

  rows->count = 3;
  picker->reloadAllComponents();
  EXPECT_EQ(picker->numberOfRows(), 3);
  EXPECT_EQ(picker->selectedRow(), 2);
  EXPECT_FALSE(picker->viewForRow(3));

  rows->count = 0;
  picker->reloadAllComponents();
  EXPECT_EQ(picker->selectedRow(), -1);
  rows->count = 2;
  picker->reloadAllComponents();
  EXPECT_EQ(picker->selectedRow(), 0);
}

TEST_F(PickerViewPageTest, APickerWhoseDelegateIsGoneStillSettles) {
  // The fixture's pointer is what keeps the rows alive, so the picker is left without data source
  // and delegate.
  rows.reset();
  picker->reloadAllComponents();
  EXPECT_EQ(picker->numberOfRows(), 0) << "no data source: no rows";
  ASSERT_TRUE(driver.drag({160, 200}, {0, -50})) << driver.lastError();
  advance(1);
  EXPECT_EQ(picker->selectedRow(), -1);
}

}  // namespace
