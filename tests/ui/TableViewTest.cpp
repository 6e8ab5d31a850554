#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TableView.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using ui::IndexPath;
using ui::Rect;
using ui::TableView;
using ui::TableViewCell;

// A table model of sections of row names, with counts of what it was asked.
struct Model : ui::TableViewDataSource, ui::TableViewDelegate {
  std::vector<std::vector<std::string>> sections{{"a0", "a1"}, {"b0"}};
  std::map<std::string, int> cellsBuilt;
  std::vector<IndexPath> selected;
  double tallRowHeight = 0;  // row "a1" gets it when set
  std::vector<int> headerTaps;

  int numberOfSections(TableView&) override { return static_cast<int>(sections.size()); }
  int numberOfRows(TableView&, int section) override { return static_cast<int>(sections[section].size()); }
  std::shared_ptr<TableViewCell> cellForRow(TableView& table, IndexPath path) override {
    auto cell = table.dequeueReusableCellWithIdentifier("row");
    if (!cell) cell = std::make_shared<TableViewCell>(TableViewCell::Style::Default, "row");
    const std::string& name = sections[path.section][path.row];
    cell->textLabel()->setText(name);
    ++cellsBuilt[name];
    return cell;
  }
  std::optional<double> heightForRow(TableView&, IndexPath path) override {
    if (tallRowHeight > 0 && sections[path.section][path.row] == "a1") return tallRowHeight;
    return std::nullopt;
  }
  std::optional<double> heightForHeader(TableView&, int) override { return 35; }
  std::shared_ptr<ui::View> viewForHeader(TableView&, int section) override {
    auto header = std::make_shared<ui::Button>();
    header->setTitle("section " + std::to_string(section));
    header->addAction([this, section](ui::Control&) { headerTaps.push_back(section); });
    return header;
  }
  void didSelectRow(TableView&, IndexPath path) override { selected.push_back(path); }
};

class TableViewTest : public UiFixture {
 protected:
  TableViewTest() {
    table = std::make_shared<TableView>(Rect{0, 64, 320, 200});
    table->setTag(40);
    table->setDataSource(model);
    table->setDelegate(model);
    window->addSubview(table);
    table->reloadData();
  }

  // The text of every row, each scrolled into sight to read it.
  std::vector<std::string> rowNames() const {
    std::vector<std::string> names;
    for (int s = 0; s < table->numberOfSections(); ++s) {
      for (int r = 0; r < table->numberOfRows(s); ++r) {
        table->scrollToRow({s, r}, TableView::ScrollPosition::None, false);
        auto cell = table->cellForRow({s, r});
        names.push_back(cell ? cell->textLabel()->text() : "(no cell on screen)");
      }
    }
    return names;
  }

  std::shared_ptr<Model> model = std::make_shared<Model>();
  std::shared_ptr<TableView> table;
};

TEST_F(TableViewTest, LaysOutHeadersAndRowsFromTheModel) {
  EXPECT_EQ(rowNames(), (std::vector<std::string>{"a0", "a1", "b0"}));
  EXPECT_EQ(table->rectForHeader(0), (Rect{0, 0, 320, 35}));
  EXPECT_EQ(table->rectForRow({0, 1}), (Rect{0, 79, 320, 44}));
  EXPECT_EQ(table->rectForHeader(1), (Rect{0, 123, 320, 35}));
  EXPECT_EQ(table->cellForRow({1, 0})->frame(), (Rect{0, 158, 320, 44}));
  EXPECT_EQ(table->contentSize().height, 202);
  EXPECT_EQ(table->cellForRow({0, 1})->indexPath(), (IndexPath{0, 1}));
}

TEST_F(TableViewTest, ReloadAsksAgainAndReusesCells) {
  auto firstCell = table->cellForRow({0, 0});
  model->sections = {{"c0"}, {"d0", "d1"}};
  model->tallRowHeight = 140;
  table->reloadData();
  EXPECT_EQ(rowNames(), (std::vector<std::string>{"c0", "d0", "d1"}));
  bool reused = false;
  for (const auto& path : {IndexPath{0, 0}, IndexPath{1, 0}, IndexPath{1, 1}}) reused |= table->cellForRow(path) == firstCell;
  EXPECT_TRUE(reused);
  EXPECT_EQ(model->cellsBuilt["c0"], 1);  // one layout per reload
}

TEST_F(TableViewTest, InsertAndDeleteBuildOnlyTheNewRows) {
  model->sections[0].insert(model->sections[0].begin() + 1, "new");
  table->insertRows({{0, 1}}, TableView::RowAnimation::Fade);
  EXPECT_EQ(rowNames(), (std::vector<std::string>{"a0", "new", "a1", "b0"}));
  EXPECT_EQ(model->cellsBuilt["a0"], 1);
  EXPECT_EQ(table->rectForRow({0, 2}).y(), 35 + 88);

  model->sections[0].erase(model->sections[0].begin());
  model->sections[1].clear();
  table->deleteRows({{1, 0}, {0, 0}}, TableView::RowAnimation::None);
  EXPECT_EQ(rowNames(), (std::vector<std::string>{"new", "a1"}));
  EXPECT_EQ(model->cellsBuilt["new"], 1);
}

TEST_F(TableViewTest, CountsThatDoNotAddUpReloadInsteadOfBreaking) {
  model->sections[0].push_back("x");
  model->sections[1].push_back("y");
  table->insertRows({{0, 2}});  // the model grew by two rows, not one
  EXPECT_EQ(rowNames(), (std::vector<std::string>{"a0", "a1", "x", "b0", "y"}));
  table->deleteRows({{5, 0}});  // no such row
  EXPECT_EQ(table->numberOfRows(1), 2);
}

TEST_F(TableViewTest, SelectionByTheRiderTellsTheDelegateAndCanBeCleared) {
  ASSERT_TRUE(driver.selectRow(1, 0, 40));
  EXPECT_EQ(model->selected, (std::vector<IndexPath>{{1, 0}}));
  EXPECT_TRUE(table->cellForRow({1, 0})->isSelected());
  table->deselectRow({1, 0}, true);
  EXPECT_FALSE(table->indexPathForSelectedRow());
  EXPECT_FALSE(table->cellForRow({1, 0})->isSelected());
  EXPECT_FALSE(driver.selectRow(3, 0, 40));
  table->selectRow({0, 0}, false);  // from code: the delegate hears nothing
  EXPECT_EQ(model->selected.size(), 1u);
}

TEST_F(TableViewTest, SectionHeadersAreTappable) {
  ASSERT_TRUE(driver.tapSectionHeader(1));
  ASSERT_TRUE(driver.tapText("section 0"));
  EXPECT_EQ(model->headerTaps, (std::vector<int>{1, 0}));
  EXPECT_FALSE(driver.tapSectionHeader(7));
}

TEST_F(TableViewTest, ScrollToRowPutsItAtTheTopWithinTheContent) {
  model->sections = {{"0", "1", "2", "3", "4", "5", "6", "7"}};
  table->reloadData();  // 35 + 8 x 44 = 387 high in 200
  table->scrollToRow({0, 2}, TableView::ScrollPosition::Top, false);
  EXPECT_EQ(table->contentOffset().y, 35 + 88);
  table->scrollToRow({0, 7}, TableView::ScrollPosition::Top, true);
  EXPECT_EQ(table->contentOffset().y, 387 - 200);
  EXPECT_EQ(table->cellForRow({0, 7})->frameInWindow().maxY(), 64 + 200);
}

TEST_F(TableViewTest, AGoneDataSourceLeavesAnEmptyTable) {
  model.reset();
  table->reloadData();
  EXPECT_EQ(table->numberOfSections(), 0);
  EXPECT_FALSE(driver.selectRow(0, 0, 40));
}

}  // namespace
