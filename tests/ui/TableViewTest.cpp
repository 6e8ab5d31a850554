#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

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
  for (const auto& path : {IndexPath{0, 0}, IndexPath{1, 0}, IndexPath{1, 1}})
    reused |= table->cellForRow(path) == firstCell;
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
  model->sections.resize(12, {"x"});
  table->reloadData();
  ASSERT_TRUE(driver.tapSectionHeader(11));  // off screen until the driver scrolls to it
  EXPECT_EQ(model->headerTaps, (std::vector<int>{1, 0, 11}));
  EXPECT_FALSE(driver.tapSectionHeader(12));
}

TEST_F(TableViewTest, ScrollToRowPutsItAtTheTopBelowItsFloatingHeaderWithinTheContent) {
  model->sections = {{"0", "1", "2", "3", "4", "5", "6", "7"}};
  table->reloadData();  // 35 + 8 x 44 = 387 high in 200
  table->scrollToRow({0, 2}, TableView::ScrollPosition::Top, false);
  EXPECT_EQ(table->contentOffset().y, 88);
  EXPECT_EQ(table->cellForRow({0, 2})->frameInWindow().y(), table->headerView(0)->frameInWindow().maxY());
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

// A long list of numbered rows, counting the cells it had to make.
struct LongList : ui::TableViewDataSource, ui::TableViewDelegate {
  std::vector<std::vector<std::string>> sections;
  int cellsAsked = 0;
  int cellsMade = 0;
  std::vector<IndexPath> selected;
  std::optional<double> headerHeight;

  explicit LongList(std::vector<int> rowsPerSection) {
    for (int rows : rowsPerSection) {
      sections.emplace_back();
      for (int row = 0; row < rows; ++row) sections.back().push_back(std::to_string(row));
    }
  }
  int numberOfSections(TableView&) override { return static_cast<int>(sections.size()); }
  int numberOfRows(TableView&, int section) override { return static_cast<int>(sections[section].size()); }
  std::shared_ptr<TableViewCell> cellForRow(TableView& table, IndexPath path) override {
    ++cellsAsked;
    auto cell = table.dequeueReusableCellWithIdentifier("row");
    if (!cell) {
      ++cellsMade;
      cell = std::make_shared<TableViewCell>(TableViewCell::Style::Default, "row");
    }
    cell->textLabel()->setText(sections[path.section][path.row]);
    return cell;
  }
  // Text headers only when a height is given for them.
  std::string titleForHeader(TableView&, int section) override {
    return headerHeight ? "section " + std::to_string(section) : std::string();
  }
  std::optional<double> heightForHeader(TableView&, int) override { return headerHeight; }
  // With headerViews set, a label "header N" per section, counting the asks.
  bool headerViews = false;
  std::map<int, int> headersAsked;
  std::shared_ptr<ui::View> viewForHeader(TableView&, int section) override {
    if (!headerViews) return nullptr;
    ++headersAsked[section];
    auto header = std::make_shared<ui::Label>();
    header->setText("header " + std::to_string(section));
    return header;
  }
  void didSelectRow(TableView&, IndexPath path) override { selected.push_back(path); }
};

// Tables of 44-point rows, 440 points high: ten rows fill the screen.
class LongTableTest : public UiFixture {
 protected:
  std::shared_ptr<TableView> makeTable(std::vector<int> rowsPerSection,
                                       TableView::Style style = TableView::Style::Plain) {
    list = std::make_shared<LongList>(std::move(rowsPerSection));
    table = std::make_shared<TableView>(Rect{0, 64, 320, 440}, style);
    table->setDataSource(list);
    table->setDelegate(list);
    window->addSubview(table);
    table->reloadData();
    return table;
  }

  // The rows whose rectangles meet the visible part of the content.
  std::vector<IndexPath> rowsInSight() const {
    std::vector<IndexPath> rows;
    for (int s = 0; s < table->numberOfSections(); ++s) {
      for (int r = 0; r < table->numberOfRows(s); ++r) {
        if (table->rectForRow({s, r}).intersects(table->bounds())) rows.push_back({s, r});
      }
    }
    return rows;
  }

  // Every row in sight, and no other, has a cell on the table that shows
  // that row's text at that row's place.
  void expectCellsMatchTheRowsInSight() const {
    std::vector<IndexPath> withCells;
    int cellsOnTable = 0;
    for (const auto& view : table->subviews()) {
      auto cell = std::dynamic_pointer_cast<TableViewCell>(view);
      if (!cell) continue;
      ++cellsOnTable;
      const auto path = cell->indexPath();
      ASSERT_TRUE(path);
      withCells.push_back(*path);
      EXPECT_EQ(cell->textLabel()->text(), list->sections[path->section][path->row]);
      EXPECT_EQ(cell->frame(), table->rectForRow(*path));
      EXPECT_EQ(table->cellForRow(*path), cell);
    }
    std::sort(withCells.begin(), withCells.end());
    EXPECT_EQ(withCells, rowsInSight());
    EXPECT_EQ(static_cast<int>(table->visibleCells().size()), cellsOnTable);
  }

  std::shared_ptr<LongList> list;
  std::shared_ptr<TableView> table;
};

TEST_F(LongTableTest, OnlyTheRowsOnScreenHaveCellsAndScrollingReusesThem) {
  makeTable({1000});
  EXPECT_EQ(list->cellsAsked, 10);
  expectCellsMatchTheRowsInSight();
  EXPECT_FALSE(table->cellForRow({0, 10}));
  EXPECT_EQ(table->contentSize().height, 44000);

  struct Step {
    double offset;
    int rowsShown;
  };
  // Half rows at both edges, one screen on, the end, back to the top.
  for (const Step step : {Step{22, 11}, Step{462, 11}, Step{44000 - 440, 10}, Step{0, 10}}) {
    SCOPED_TRACE(step.offset);
    table->setContentOffset({0, step.offset});
    expectCellsMatchTheRowsInSight();
    EXPECT_EQ(static_cast<int>(rowsInSight().size()), step.rowsShown);
  }
  EXPECT_LE(list->cellsMade, 11);  // one screen's worth, reused all the way down
}

TEST_F(LongTableTest, InsertsAndDeletesAwayFromTheTopKeepTheCellsOnTheirRows) {
  makeTable({30, 30});
  table->setContentOffset({0, 500});
  list->sections[0].insert(list->sections[0].begin(), {"new0", "new1"});
  table->insertRows({{0, 0}, {0, 1}});
  expectCellsMatchTheRowsInSight();
  list->sections[0].erase(list->sections[0].begin() + 5, list->sections[0].begin() + 15);
  std::vector<IndexPath> gone;
  for (int row = 5; row < 15; ++row) gone.push_back({0, row});
  table->deleteRows(gone);
  expectCellsMatchTheRowsInSight();
  list->sections[1][2] = "changed";
  table->setContentOffset({0, table->rectForRow({1, 0}).y()});
  table->reloadRows({{1, 2}});
  expectCellsMatchTheRowsInSight();
  EXPECT_EQ(table->cellForRow({1, 2})->textLabel()->text(), "changed");
}

TEST_F(LongTableTest, TheDriverScrollsAnOffScreenRowIntoSightToSelectIt) {
  makeTable({1000});
  ASSERT_TRUE(driver.selectRow(0, 500));
  EXPECT_EQ(list->selected, (std::vector<IndexPath>{{0, 500}}));
  const Rect row = table->rectForRow({0, 500});
  EXPECT_GE(row.minY(), table->contentOffset().y);
  EXPECT_LE(row.maxY(), table->contentOffset().y + 440);
  ASSERT_TRUE(table->cellForRow({0, 500}));
  EXPECT_TRUE(table->cellForRow({0, 500})->isSelected());

  // Its cell goes back for reuse; the rows that get it are not selected, and
  // the selected row shows selected again when it comes back.
  table->setContentOffset({0, 0});
  for (const auto& cell : table->visibleCells()) EXPECT_FALSE(cell->isSelected());
  table->scrollToRow({0, 500}, TableView::ScrollPosition::Middle, false);
  EXPECT_TRUE(table->cellForRow({0, 500})->isSelected());
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 500}));
}

// Mended: a list scrolled down and then shortened (a line's other direction)
// stayed scrolled past its end, its few rows above a blank.
TEST_F(LongTableTest, AListShortenedBelowItsOffsetShowsItsLastRowAtTheEndWithNoBlankBelow) {
  struct Case {
    int rowsLeft;
    bool byDelete;
    double room;  // the bottom inset the list keeps clear of what floats over it
  };
  const Case cases[] = {{4, false, 0}, {15, false, 0}, {10, true, 0}, {15, false, 50}, {4, false, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rowsLeft << " rows" << (c.byDelete ? " by delete" : "") << ", room "
                                    << c.room);
    makeTable({40});
    table->setContentInset({0, 0, c.room, 0});
    for (int swipe = 0; swipe < 5; ++swipe) ASSERT_TRUE(driver.drag({160, 400}, {0, -300})) << driver.lastError();
    ASSERT_TRUE(driver.isTextShown("39"));

    auto& rows = list->sections[0];
    if (c.byDelete) {
      std::vector<IndexPath> gone;
      for (int row = c.rowsLeft; row < 40; ++row) gone.push_back({0, row});
      rows.resize(static_cast<std::size_t>(c.rowsLeft));
      table->deleteRows(gone);
    } else {
      rows.resize(static_cast<std::size_t>(c.rowsLeft));
      table->reloadData();
    }
    const std::string last = std::to_string(c.rowsLeft - 1);
    EXPECT_TRUE(driver.isTextShown(last));
    auto lastCell = table->cellForRow({0, c.rowsLeft - 1});
    ASSERT_TRUE(lastCell);
    // Right under the rows above it when they fit, else at the list's end.
    const double listTop = table->frameInWindow().minY();
    const double end = std::min(listTop + 44.0 * c.rowsLeft, table->frameInWindow().maxY() - c.room);
    EXPECT_EQ(lastCell->frameInWindow().maxY(), end);
    table->removeFromSuperview();
  }
}

TEST_F(LongTableTest, APlainTablesHeaderFloatsAtTheTopUntilItsSectionEnds) {
  struct Case {
    double offset;
    double header1Y;  // where section 1's header stands in the content
  };
  // Three sections of 20 rows under 30-point headers: section 1 runs from
  // 910 (its header) to 1820.
  const Case plain[] = {{0, 910}, {900, 910}, {1000, 1000}, {1780, 1780}, {1800, 1790}, {1820, 910}};
  makeTable({20, 20, 20});
  list->headerHeight = 30;
  table->reloadData();
  for (const Case& c : plain) {
    SCOPED_TRACE(c.offset);
    table->setContentOffset({0, c.offset});
    EXPECT_EQ(table->headerView(1)->frame(), (Rect{0, c.header1Y, 320, 30}));
    EXPECT_EQ(table->rectForHeader(1), (Rect{0, 910, 320, 30}));
  }
  // The floating header is drawn over the rows passing under it.
  table->setContentOffset({0, 1000});
  const auto& views = table->subviews();
  const auto header = std::find(views.begin(), views.end(), table->headerView(1));
  const auto rowUnder = std::find(views.begin(), views.end(), table->cellForRow({1, 2}));
  ASSERT_NE(rowUnder, views.end());
  EXPECT_GT(header, rowUnder);
  EXPECT_TRUE(driver.isTextShown("  section 1"));
}

// Thirty sections of two rows under 30-point header views: 118 points each,
// four of them on the first screen.
TEST_F(LongTableTest, HeadersOfGivenHeightAreAskedForAsTheirSectionsComeOnScreenAndStandAsBefore) {
  makeTable(std::vector<int>(30, 2));
  list->headerHeight = 30;
  list->headerViews = true;
  table->reloadData();
  // The same list without heights: all its headers are asked for on a load,
  // and take the table's header height; they show where every header belongs.
  auto eagerList = std::make_shared<LongList>(std::vector<int>(30, 2));
  eagerList->headerViews = true;
  auto eager = std::make_shared<TableView>(table->frame());
  eager->setSectionHeaderHeight(30);
  eager->setDataSource(eagerList);
  eager->setDelegate(eagerList);
  eager->reloadData();
  EXPECT_EQ(eagerList->headersAsked.size(), 30u);
  EXPECT_EQ(list->headersAsked, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));

  std::set<int> comeOnScreen{0, 1, 2, 3};
  const auto expectHeadersAsOnTheEagerTable = [&] {
    EXPECT_EQ(table->contentSize().height, eager->contentSize().height);
    for (int s = 0; s < table->numberOfSections(); ++s) {
      SCOPED_TRACE(s);
      EXPECT_EQ(table->rectForHeader(s), eager->rectForHeader(s));
      if (table->rectForSection(s).intersects(table->bounds())) comeOnScreen.insert(s);
      const auto asked = list->headersAsked.find(s);
      EXPECT_EQ(asked != list->headersAsked.end(), comeOnScreen.contains(s));
      if (asked != list->headersAsked.end()) EXPECT_EQ(asked->second, 1);
    }
    // The views on the table are the headers asked for, where the eager
    // table has its own (floating ones included), over every cell.
    std::ptrdiff_t lowestHeader = std::ssize(table->subviews());
    std::ptrdiff_t highestCell = -1;
    for (std::ptrdiff_t index = 0; index < std::ssize(table->subviews()); ++index) {
      const auto& view = table->subviews()[static_cast<std::size_t>(index)];
      if (std::dynamic_pointer_cast<TableViewCell>(view)) highestCell = index;
      auto header = std::dynamic_pointer_cast<ui::Label>(view);
      if (!header) continue;
      lowestHeader = std::min(lowestHeader, index);
      const int section = std::stoi(header->text().substr(std::string("header ").size()));
      EXPECT_TRUE(comeOnScreen.contains(section)) << section;
      EXPECT_EQ(header->frame(), eager->headerView(section)->frame()) << section;
    }
    EXPECT_GT(lowestHeader, highestCell);
  };
  const auto onBoth = [&](const auto& change) {
    change(*table, *list);
    change(*eager, *eagerList);
    expectHeadersAsOnTheEagerTable();
  };
  // Down past floating and pushed-up headers to the end and back.
  for (const double offset : {1000.0, 1040.0, 2000.0, 30 * 118.0 - 440, 0.0}) {
    SCOPED_TRACE(offset);
    onBoth([offset](TableView& t, LongList&) { t.setContentOffset({0, offset}); });
  }
  // Rows added and taken away above headers already built move them.
  onBoth([](TableView& t, LongList& l) {
    l.sections[1].insert(l.sections[1].end(), {"x", "y", "z"});
    t.insertRows({{1, 2}, {1, 3}, {1, 4}});
  });
  onBoth([](TableView& t, LongList&) { t.setContentOffset({0, 1500}); });
  onBoth([](TableView& t, LongList& l) {
    l.sections[0].clear();
    t.deleteRows({{0, 0}, {0, 1}});
  });
  onBoth([](TableView& t, LongList&) { t.scrollToRow({25, 0}, TableView::ScrollPosition::Top, false); });
}

TEST_F(LongTableTest, AHeaderAskedForOffScreenIsBuiltAtItsPlaceOnceUntilTheNextLoad) {
  makeTable(std::vector<int>(30, 2));
  list->headerHeight = 30;
  list->headerViews = true;
  table->reloadData();
  const auto header = table->headerView(20);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->superview(), table.get());
  EXPECT_EQ(header->frame(), (Rect{0, 20 * 118, 320, 30}));
  EXPECT_EQ(table->headerView(20), header);
  table->scrollToRow({20, 0}, TableView::ScrollPosition::Middle, false);
  EXPECT_EQ(table->headerView(20), header);
  EXPECT_EQ(list->headersAsked[20], 1);

  table->reloadData();
  EXPECT_FALSE(header->superview());
  EXPECT_NE(table->headerView(20), header);
  EXPECT_EQ(list->headersAsked[20], 2);
}

// A header the table keeps for reuse, showing its section's name.
class NamedHeader : public ui::TableViewHeaderFooterView {
 public:
  NamedHeader() : TableViewHeaderFooterView({}, "named") { addSubview(label); }
  void prepareForReuse() override { ++reuses; }
  std::shared_ptr<ui::Label> label = std::make_shared<ui::Label>();
  int reuses = 0;
};

// Thirty sections of two rows under reusable 30-point headers, dequeued as
// cells are; the header of section `keptSection` is the delegate's own, the
// same view on every load.
struct ReusingList : LongList {
  ReusingList() : LongList(std::vector<int>(30, 2)) { headerHeight = 30; }
  int headersMade = 0;
  std::optional<int> keptSection;
  std::shared_ptr<NamedHeader> kept = std::make_shared<NamedHeader>();
  std::shared_ptr<ui::View> viewForHeader(TableView& table, int section) override {
    auto header = section == keptSection ? kept : table.dequeueHeaderFooter<NamedHeader>("named");
    if (!header) {
      ++headersMade;
      header = std::make_shared<NamedHeader>();
    }
    header->label->setText("header " + std::to_string(section));
    return header;
  }
};

class HeaderReuseTest : public LongTableTest {
 protected:
  HeaderReuseTest() {
    makeTable({});
    table->setDataSource(reusing);
    table->setDelegate(reusing);
    table->reloadData();
  }

  // The header views on the table, each shown once, at its own section's
  // place and with its own section's name.
  std::set<NamedHeader*> headersShown() const {
    std::set<NamedHeader*> shown;
    for (const auto& view : table->subviews()) {
      auto header = std::dynamic_pointer_cast<NamedHeader>(view);
      if (!header) continue;
      EXPECT_TRUE(shown.insert(header.get()).second) << header->label->text() << " stands twice";
      const int section = std::stoi(header->label->text().substr(std::string("header ").size()));
      EXPECT_EQ(table->headerView(section), header);
      EXPECT_EQ(header->frame(), table->rectForHeader(section)) << section;
    }
    return shown;
  }

  std::shared_ptr<ReusingList> reusing = std::make_shared<ReusingList>();
};

TEST_F(HeaderReuseTest, AReloadShowsTheSameHeaderViewsAgain) {
  const auto before = headersShown();
  ASSERT_EQ(before.size(), 4u);
  EXPECT_EQ(reusing->headersMade, 4);
  for (int reload = 0; reload < 3; ++reload) table->reloadData();
  EXPECT_EQ(headersShown(), before);
  EXPECT_EQ(reusing->headersMade, 4);
  for (NamedHeader* header : before) EXPECT_EQ(header->reuses, 3);
}

TEST_F(HeaderReuseTest, AReusedHeaderStandsAtItsNewSectionWithItsName) {
  const auto top = headersShown();
  // Two sections fewer above: every section on screen takes a header that
  // showed another one before the load.
  std::map<std::string, NamedHeader*> before;
  for (NamedHeader* header : top) before[header->label->text()] = header;
  reusing->sections.erase(reusing->sections.begin(), reusing->sections.begin() + 2);
  table->reloadData();
  EXPECT_EQ(headersShown(), top);
  EXPECT_EQ(reusing->headersMade, 4);
  for (const auto& [name, header] : before) EXPECT_NE(header->label->text(), name);

  // Sections that come on screen after a load take the headers left over
  // (those of sections already shown stay until the next load).
  table->setContentOffset({0, 10 * 118});
  table->reloadData();
  table->setContentOffset({0, 0});
  EXPECT_EQ(headersShown().size(), 8u);
  EXPECT_EQ(reusing->headersMade, 8);
}

TEST_F(HeaderReuseTest, AHeaderTheDelegateKeepsIsNeverHandedOutForAnotherSection) {
  reusing->keptSection = 1;
  table->reloadData();
  // The kept header went back on this load and waits for reuse, but section
  // 1 takes it again: the other sections must not get it too.
  table->reloadData();
  table->reloadData();
  EXPECT_EQ(table->headerView(1), reusing->kept);
  EXPECT_EQ(headersShown().size(), 4u);
}

TEST_F(LongTableTest, AGroupedTablesHeadersScrollWithTheirSections) {
  makeTable({20, 20, 20}, TableView::Style::Grouped);
  list->headerHeight = 30;
  table->reloadData();
  table->setContentOffset({0, 1000});
  EXPECT_EQ(table->headerView(1)->frame().y(), 910);
}

}  // namespace
