/*
 * Shows a one-column picker of feature names and keeps the chosen row's index in the settings
 * store. Loading the page fills the name list, builds the picker with this page as data source and
 * delegate, then restores the stored row. From then on the picker asks the page for row views and
 * reports a selection, which is written straight away with no save step.
 */
#include "MainViewSettingController.h"

#include "NavigationBars.h"
#include "PublicMethod.h"
#include "ui/Label.h"
#include "ui/PickerView.h"
#include "ui/Window.h"

std::shared_ptr<ui::ViewController> MainViewSettingController::make(const MainViewSettingControllerLink&) {
  return std::make_shared<MainViewSettingController>();
}

void MainViewSettingController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  myPickerData_ = {"线路查询", "站点查询", "导乘", "周边", "资讯信息", "我的收藏", "失物招领", "意见反馈"};
  myPickerView_ = std::make_shared<ui::PickerView>(
      ui::Rect{0, kPickerTop, ui::Window::kScreenWidth, ui::PickerView::kDefaultHeight});
  myPickerView_->setBackgroundColor(ui::Color::whiteColor());
  myPickerView_->setDataSource(weakSelf(static_cast<ui::PickerViewDataSource*>(this)));
  myPickerView_->setDelegate(weakSelf(static_cast<ui::PickerViewDelegate*>(this)));
  view()->addSubview(myPickerView_);
  // The names must be in place before this reload, since the row count is taken from them, and the
  // row is selected afterwards, once the picker knows its rows.
  myPickerView_->reloadAllComponents();
  // A stored index out of the list's range is clamped onto it by the picker.
  myPickerView_->selectRow(static_cast<int>(integerValueOf(PublicMethod::getObjectForKey(kStoreKey))), false);
}

std::shared_ptr<ui::View> MainViewSettingController::pickerViewForRow(ui::PickerView& picker, int row,
                                                                      std::shared_ptr<ui::View> reusingView) {
  // A missing view, or one that is not a label, casts to null and a new label is made. Styling is
  // done once at creation.
  auto label = std::dynamic_pointer_cast<ui::Label>(reusingView);
  if (!label) {
    label = std::make_shared<ui::Label>(ui::Rect{0, 0, picker.frame().width(), ui::PickerView::kRowHeight});
    label->setTextColor(ui::Color::grayColor());
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setFont(ui::Font::boldSystem(15));
    label->setBackgroundColor(ui::Color::clearColor());
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumFontSize(8);
  }
  // The text is set on reused labels too, as they still carry another row's name. A row outside
  // the list throws here.
  label->setText(myPickerData_.at(static_cast<std::size_t>(row)));
  return label;
}

void MainViewSettingController::pickerViewDidSelectRow(ui::PickerView&, int row) {
  PublicMethod::setObject(Json(row), kStoreKey);
}
