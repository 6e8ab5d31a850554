#include "DZZPSectionHeaderView.h"

#include "ui/Button.h"
#include "ui/Label.h"

std::shared_ptr<DZZPSectionHeaderView> DZZPSectionHeaderView::initWithFrame(
    ui::Rect frame, const std::string& title, int section, bool opened,
    std::weak_ptr<DZZPSectionHeaderViewDelegate> delegate, const std::string& busRoad) {
  auto header = std::make_shared<DZZPSectionHeaderView>(frame);
  header->section_ = section;
  header->opened_ = opened;
  header->delegate_ = std::move(delegate);
  header->build(title, busRoad);
  return header;
}

DZZPSectionHeaderView::DZZPSectionHeaderView(ui::Rect frame) : ui::View(frame) {}

void DZZPSectionHeaderView::build(const std::string& title, const std::string& busRoad) {
  setBackgroundColor(ui::Color::rgb(214, 222, 233));
  std::weak_ptr<DZZPSectionHeaderView> weak =
      std::static_pointer_cast<DZZPSectionHeaderView>(shared_from_this());
  setTapAction([weak] {
    if (auto header = weak.lock()) header->toggleAction();
  });

  disclosureButton_ = std::make_shared<ui::Button>(ui::Rect{0, 0, 320, kHeight});
  disclosureButton_->setImage(ui::Image::named("guanbi.png"));
  disclosureButton_->setImage(ui::Image::named("dakai.png"), ui::ControlStateSelected);
  disclosureButton_->setContentAlignment(ui::TextAlignment::Left);
  disclosureButton_->setUserInteractionEnabled(false);
  disclosureButton_->setSelected(opened_);
  addSubview(disclosureButton_);

  titleLabel_ = std::make_shared<ui::Label>(ui::Rect{90, 0, 220, kHeight});
  titleLabel_->setText(title);
  titleLabel_->setFont(ui::Font::system(14));
  titleLabel_->setTextColor(ui::Color::blackColor());
  addSubview(titleLabel_);

  routeLabel_ = std::make_shared<ui::Label>(ui::Rect{0, 0, 62, kHeight});
  routeLabel_->setText(busRoad);
  routeLabel_->setFont(ui::Font::boldSystem(16));
  routeLabel_->setTextColor(ui::Color::blackColor());
  routeLabel_->setTextAlignment(ui::TextAlignment::Center);
  addSubview(routeLabel_);
}

void DZZPSectionHeaderView::toggleAction() {
  disclosureButton_->setSelected(!disclosureButton_->isSelected());
  auto delegate = delegate_.lock();
  if (!delegate) return;
  if (disclosureButton_->isSelected()) {
    delegate->sectionHeaderViewSectionOpened(*this, section_);
  } else {
    delegate->sectionHeaderViewSectionClosed(*this, section_);
  }
}
