#pragma once

#include "ui/ImageView.h"
#include "ui/IndexPath.h"
#include "ui/Label.h"
#include "ui/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class TableView;

// One row of a table. Content goes into the content view; the built-in
// text labels and image view show only when given something to show.
class TableViewCell : public View {
 public:
  enum class Style { Default, Value1, Value2, Subtitle };
  enum class SelectionStyle { None, Blue, Gray };
  enum class Accessory { None, DisclosureIndicator, Checkmark };
  // How far the built-in texts stand in from the cell's edges.
  static constexpr double kTextInset = 15;

  explicit TableViewCell(Style style = Style::Default, std::string reuseIdentifier = {});

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  Style style() const { return style_; }
  const std::shared_ptr<View>& contentView() const { return contentView_; }
  const std::shared_ptr<Label>& textLabel() const { return textLabel_; }
  const std::shared_ptr<Label>& detailTextLabel() const { return detailTextLabel_; }
  const std::shared_ptr<ImageView>& imageView() const { return imageView_; }
  Accessory accessoryType() const { return accessory_; }
  void setAccessoryType(Accessory accessory) { accessory_ = accessory; DisplayChanges::markChanged(); }
  SelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(SelectionStyle style) { selectionStyle_ = style; DisplayChanges::markChanged(); }
  bool isSelected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; DisplayChanges::markChanged(); }
  // Called before a reused cell is handed out again.
  virtual void prepareForReuse() { selected_ = false; }

  // Where the cell stands in its table; set by the table.
  std::optional<IndexPath> indexPath() const;
  TableView* tableView() const { return table_; }

  void layoutSubviews() override;
  bool performTap() override;
  bool handlesTap() const override { return table_ != nullptr; }
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "TableViewCell"; }

 private:
  friend class TableView;

  std::string reuseIdentifier_;
  Style style_;
  std::shared_ptr<View> contentView_;
  std::shared_ptr<Label> textLabel_;
  std::shared_ptr<Label> detailTextLabel_;
  std::shared_ptr<ImageView> imageView_;
  Accessory accessory_ = Accessory::None;
  SelectionStyle selectionStyle_ = SelectionStyle::Blue;
  bool selected_ = false;
  TableView* table_ = nullptr;
  // The row the cell shows while it is on screen; kept by the table.
  IndexPath row_;
};

}  // namespace ui
