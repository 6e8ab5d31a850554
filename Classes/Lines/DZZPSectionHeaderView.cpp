#include "DZZPSectionHeaderView.h"

#include "ui/Label.h"

std::shared_ptr<DZZPSectionHeaderView> DZZPSectionHeaderView::initWithFrame(
    ui::Rect frame, const std::string& title, int section, bool opened,
    std::weak_ptr<DZZPSectionHeaderViewDelegate> delegate, const std::string& busRoad) {
  auto header = make(frame);
  header->show(title, section, opened, std::move(delegate), busRoad);
  return header;
}

std::shared_ptr<DZZPSectionHeaderView> DZZPSectionHeaderView::make(ui::Rect frame) {
  auto header = std::make_shared<DZZPSectionHeaderView>(frame);
  header->takeTaps();
  header->build();
  return header;
}

DZZPSectionHeaderView::DZZPSectionHeaderView(ui::Rect frame) : FoldingSectionHeaderView(frame, kReuseIdentifier) {}

void DZZPSectionHeaderView::build() {
  setBackgroundColor(ui::Color::rgb(214, 222, 233));
  addDisclosureButton({0, 0, 320, kHeight}, "guanbi.png", "dakai.png").setContentAlignment(ui::TextAlignment::Left);

  titleLabel_ = std::make_shared<ui::Label>(ui::Rect{90, 0, 220, kHeight});
  titleLabel_->setFont(ui::Font::system(14));
  titleLabel_->setTextColor(ui::Color::blackColor());
  addSubview(titleLabel_);

  // The name is centred in the line's column but kept off its edges: a name
  // too long for the column shrinks to stand where the widest numbered names
  // ("108路") stand, rather than touching the screen's edge; shorter ones keep
  // their size and place. Five characters still show whole.
  routeLabel_ = std::make_shared<ui::Label>(ui::Rect{kNameInset, 0, kNameColumnWidth - 2 * kNameInset, kHeight});
  routeLabel_->setFont(ui::Font::boldSystem(16));
  routeLabel_->setTextColor(ui::Color::blackColor());
  routeLabel_->setTextAlignment(ui::TextAlignment::Center);
  routeLabel_->setAdjustsFontSizeToFitWidth(true);
  routeLabel_->setMinimumFontSize(9);
  addSubview(routeLabel_);
}

void DZZPSectionHeaderView::show(const std::string& title, int section, bool opened,
                                 std::weak_ptr<DZZPSectionHeaderViewDelegate> delegate, const std::string& busRoad) {
  showSection(section, opened, std::move(delegate));
  titleLabel_->setText(title);
  routeLabel_->setText(busRoad);
}
