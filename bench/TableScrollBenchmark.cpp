// One frame of a long plain table scrolled by one screen: the offset moves
// down a screen (back to the top at the end), then the window is laid out
// and drawn at 2x. The frame should cost what the screen shows, whatever
// the number of rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "WindowCanvas.h"
#include "ui/Image.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

constexpr int kSections = 10;

// Rows with a title, a subtitle and a disclosure mark, in ten sections with
// text headers, from reused cells.
class Rows : public ui::TableViewDataSource {
 public:
  explicit Rows(int count) : perSection_(count / kSections) {}
  int numberOfSections(ui::TableView&) override { return kSections; }
  int numberOfRows(ui::TableView&, int) override { return perSection_; }
  std::string titleForHeader(ui::TableView&, int section) override { return "第" + std::to_string(section + 1) + "组"; }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
    auto cell = table.dequeueReusableCellWithIdentifier("row");
    if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Subtitle, "row");
    cell->textLabel()->setText(std::to_string(path.row + 1) + "路 开往 火车站");
    cell->detailTextLabel()->setText("还有" + std::to_string(path.row % 7 + 1) + "站 约6分钟");
    cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
    return cell;
  }

 private:
  int perSection_;
};

void BM_TableScrolledByOneScreen(benchmark::State& state) {
  auto window = std::make_shared<ui::Window>();
  auto rows = std::make_shared<Rows>(static_cast<int>(state.range(0)));
  auto table = std::make_shared<ui::TableView>(ui::Window::screenBounds(), ui::TableView::Style::Plain);
  table->setDataSource(rows);
  window->addSubview(table);
  table->reloadData();

  WindowCanvas canvas;
  for (auto _ : state) {
    double next = table->contentOffset().y + table->frame().height();
    if (next > table->maximumContentOffset().y) next = 0;
    table->setContentOffset({0, next});
    canvas.draw(*window);
  }
}
BENCHMARK(BM_TableScrolledByOneScreen)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
