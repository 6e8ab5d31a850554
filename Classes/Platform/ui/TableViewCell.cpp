/*
 * Lays out and paints one table row and passes taps on it to its table. The constructor builds a
 * content view holding an image view and two labels, and layoutSubviews places them from the
 * current bounds, accessory, image and texts. Selection, separator and disclosure arrow are
 * painted by draw straight onto the cell, not as subviews. Taps and index path queries depend on
 * the table pointer, which stays null until the table sets it.
 */
#include "ui/TableViewCell.h"

#include "ui/Painter.h"
#include "ui/TableView.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double kAccessoryWidth = 33;
constexpr double kSeparatorInset = 15;

}  // namespace

TableViewCell::TableViewCell(Style style, std::string reuseIdentifier)
    : View(Rect{0, 0, 320, TableView::kDefaultRowHeight}),
      reuseIdentifier_(std::move(reuseIdentifier)),
      style_(style),
      contentView_(std::make_shared<View>()),
      textLabel_(std::make_shared<Label>()),
      detailTextLabel_(std::make_shared<Label>()),
      imageView_(std::make_shared<ImageView>()) {
  setBackgroundColor(Color::whiteColor());
  detailTextLabel_->setFont(Font::system(style == Style::Subtitle ? 12 : 17));
  detailTextLabel_->setTextColor(style == Style::Value1 ? Color::grayColor() : Color::blackColor());
  if (style == Style::Value1) detailTextLabel_->setTextAlignment(TextAlignment::Right);
  addSubview(contentView_);
  contentView_->addSubview(imageView_);
  contentView_->addSubview(textLabel_);
  contentView_->addSubview(detailTextLabel_);
  // Inside a constructor this call runs this class's layout, not an override in a derived cell.
  layoutSubviews();
}

std::optional<IndexPath> TableViewCell::indexPath() const {
  if (!table_) return std::nullopt;
  return table_->indexPathForCell(*this);
}

void TableViewCell::layoutSubviews() {
  const Rect area = bounds();
  const double accessory = accessory_ == Accessory::None ? 0 : kAccessoryWidth;
  // The accessory's strip is taken off the content view, so a 320 wide cell with an arrow leaves
  // 287 for content.
  contentView_->setFrame({0, 0, area.width() - accessory, area.height()});
  const Rect content = contentView_->bounds();

  const Image picture = imageView_->image();
  imageView_->setHidden(picture.isEmpty());
  double left = kTextInset;
  if (!picture.isEmpty()) {
    const Size size = picture.size();
    // Centred by height; an image taller than the row gets a negative y and sticks out equally
    // above and below.
    imageView_->setFrame({kTextInset, (content.height() - size.height) / 2, size.width, size.height});
    left = imageView_->frame().maxX() + kTextInset;
  }
  // Clamped because a wide image in a narrow cell would otherwise give a negative width.
  const double width = std::max(0.0, content.width() - left - kTextInset);
  textLabel_->setHidden(textLabel_->text().empty());
  detailTextLabel_->setHidden(detailTextLabel_->text().empty() || style_ == Style::Default);
  if (style_ == Style::Subtitle && !detailTextLabel_->isHidden()) {
    textLabel_->setFrame({left, 0, width, content.height() * 0.55});
    detailTextLabel_->setFrame({left, content.height() * 0.55, width, content.height() * 0.4});
  } else if (style_ == Style::Value1 && !detailTextLabel_->isHidden()) {
    // The detail keeps the width of its text at the right; the title has the
    // rest, so that neither lies over the other.
    const double detailWidth =
        std::min(width, std::ceil(detailTextLabel_->sizeThatFits({width, content.height()}).width));
    // With 287 of content, no image and a detail 60 wide, width is 257, the detail starts at 212
    // and the title gets 182, which leaves a gap of 15.
    detailTextLabel_->setFrame({left + width - detailWidth, 0, detailWidth, content.height()});
    textLabel_->setFrame({left, 0, std::max(0.0, width - detailWidth - kTextInset), content.height()});
  } else {
    textLabel_->setFrame({left, 0, width, content.height()});
    detailTextLabel_->setFrame({left, 0, width, content.height()});
  }
}

bool TableViewCell::performTap() {
  if (!table_) return false;
  const auto position = indexPath();
  // A cell the table finds no index path for selects nothing, yet the tap still counts as handled.
  if (position) table_->userSelectRow(*position);
  return true;
}

void TableViewCell::draw(cairo_t* cr) const {
  const Rect area = bounds();
  if (selected_ && selectionStyle_ != SelectionStyle::None) {
    Painter::fill(cr, area, selectionStyle_ == SelectionStyle::Blue ? Color::rgb(0, 122, 255) : Color::white(0.85));
  }
  // Painted after the selection fill, which covers the whole bounds and would hide the line.
  if (table_ && table_->separatorStyle() == TableView::SeparatorStyle::SingleLine) {
    Painter::fill(cr, {kSeparatorInset, area.maxY() - 0.5, area.width() - kSeparatorInset, 0.5},
                  table_->separatorColor());
  }
  if (accessory_ == Accessory::DisclosureIndicator) {
    cairo_save(cr);
    Painter::setColor(cr, Color::white(0.75));
    cairo_set_line_width(cr, 2);
    // The arrow's tip lies at x + 5, 15 in from the right edge and inside the strip layoutSubviews
    // keeps free.
    const double x = area.maxX() - 20;
    cairo_move_to(cr, x, area.midY() - 5);
    cairo_line_to(cr, x + 5, area.midY());
    cairo_line_to(cr, x, area.midY() + 5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

}  // namespace ui
