#pragma once

#include "ui/IndexPath.h"

#include <memory>
#include <string>

namespace ui {

class TableView;
class TableViewCell;

// What a table shows: its sections, their rows and the cell of each row.
class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual int numberOfSections(TableView&) { return 1; }
  virtual int numberOfRows(TableView&, int section) = 0;
  virtual std::shared_ptr<TableViewCell> cellForRow(TableView&, IndexPath indexPath) = 0;
  // A plain text header; the empty text means none.
  virtual std::string titleForHeader(TableView&, int) { return {}; }
};

}  // namespace ui
