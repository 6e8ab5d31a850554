/*
 * Builds a table row with a bold title, a separator line and a delete button whose taps go to the
 * page. The constructor makes the views once; setTitle and setDelegate then fit them to the row
 * being shown.
 */
#include "BusShouCangCell.h"

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

BusShouCangCell::BusShouCangCell(ui::TableViewCell::Style style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setFrame({0, 0, kRowWidth, kRowHeight});

  title_ = std::make_shared<ui::Label>(ui::Rect{20, 0, 280, kRowHeight});
  auto& title = title_;
  title->setTag(kTitleTag);
  title->setFont(ui::Font::boldSystem(14));
  title->setTextColor(ui::Color::rgb(102, 102, 102));
  // Any number of lines, but only what fits the row's height shows.
  title->setNumberOfLines(0);
  title->setLineBreakMode(ui::LineBreakMode::WordWrap);
  title->setClipsToBounds(true);
  addSubview(title);

  // One point high, on the row's last point, so it stays within the row.
  auto separator = std::make_shared<ui::ImageView>(ui::Rect{0, kRowHeight - 1, kRowWidth, 1});
  separator->setImage(ui::Image::named(kSeparatorImage));
  addSubview(separator);

  btn_ = std::make_shared<ui::Button>(ui::Rect{kRowWidth - kButtonRightOffset, 0, kButtonSide, kButtonSide});
  btn_->setImage(ui::Image::named(kDeleteImage));
  btn_->setImageEdgeInsets({kImageInset, kImageInset, kImageInset, kImageInset});
  addSubview(btn_);
}

void BusShouCangCell::setTitle(const std::string& title) { title_->setText(title); }

void BusShouCangCell::setDelegate(const std::weak_ptr<BusShouCangCellDelegate>& page, int tag) {
  btn_->setTag(tag);
  // A reused cell still carries its earlier target; without this, one tap would be reported more
  // than once.
  btn_->removeAllActions();
  btn_->addTarget(page, &BusShouCangCellDelegate::btnDelete_OnClicked);
}

void BusShouCangCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  ui::Rect frame = btn_->frame();
  // The row may be laid out at a width other than kRowWidth, so the button's distance from the
  // right edge is restored here.
  frame.origin.x = bounds().width() - kButtonRightOffset;
  btn_->setFrame(frame);
}
