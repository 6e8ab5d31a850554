#pragma once

#include "ui/IndexPath.h"

#include <memory>
#include <optional>

namespace ui {

class TableView;
class View;

// The look and behaviour of a table's rows and sections. A height left
// unanswered (nullopt) takes the table's own default.
class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;
  virtual std::optional<double> heightForRow(TableView&, IndexPath) { return std::nullopt; }
  virtual std::optional<double> heightForHeader(TableView&, int) { return std::nullopt; }
  virtual std::shared_ptr<View> viewForHeader(TableView&, int) { return nullptr; }
  virtual std::optional<double> heightForFooter(TableView&, int) { return std::nullopt; }
  virtual std::shared_ptr<View> viewForFooter(TableView&, int) { return nullptr; }
  virtual void didSelectRow(TableView&, IndexPath) {}
  virtual void didDeselectRow(TableView&, IndexPath) {}
};

}  // namespace ui
