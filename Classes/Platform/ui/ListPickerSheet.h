#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/PickerSheet.h"

namespace ui {

class Button;
class ScrollView;

// A list picker in a sheet: one row per text, the first row chosen at the
// start, a tap chooses a row. "完成" reports the chosen row; a picker with no
// rows reports nothing.
class ListPickerSheet : public PickerSheet {
 public:
  static constexpr int kFirstRowTag = 9200;
  static constexpr double kRowHeight = 40;

  static std::shared_ptr<ListPickerSheet> make(std::string title, std::vector<std::string> rows,
                                               std::function<void(int row)> onDone);

  int selectedRow() const { return selected_; }
  void selectRow(int row);
  const std::vector<std::string>& rows() const { return rows_; }

  std::string className() const override { return "ListPickerSheet"; }

 protected:
  ListPickerSheet(std::string title, std::vector<std::string> rows, std::function<void(int)> onDone);
  void buildPicker() override;
  void reportChoice() override;

 private:
  void showSelection();

  std::vector<std::string> rows_;
  int selected_ = 0;
  std::function<void(int)> onDone_;
  std::shared_ptr<ScrollView> list_;
  std::vector<std::shared_ptr<Button>> rowButtons_;
};

}  // namespace ui
