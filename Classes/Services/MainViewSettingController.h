#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FramedPage.h"
#include "PageLinks.h"
#include "ui/PickerViewDataSource.h"
#include "ui/PickerViewDelegate.h"

namespace ui {
class PickerView;
}

// The start-page picker: a one-column picker of the eight features the
// application may open with; the row chosen is stored at once under
// "mainpage" (the index, 0 "线路查询" to 7 "意见反馈") for the shell to read.
class MainViewSettingController : public FramedPage,
                                  public ui::PickerViewDataSource,
                                  public ui::PickerViewDelegate {
 public:
  static constexpr const char* kStoreKey = "mainpage";
  static constexpr double kPickerTop = 120;

  static std::shared_ptr<ui::ViewController> make(const MainViewSettingControllerLink& link);

  const std::vector<std::string>& myPickerData() const { return myPickerData_; }
  const std::shared_ptr<ui::PickerView>& myPickerView() const { return myPickerView_; }

  // ui::PickerViewDataSource
  int numberOfRowsInPickerView(ui::PickerView&) override { return static_cast<int>(myPickerData_.size()); }
  std::shared_ptr<ui::View> pickerViewForRow(ui::PickerView&, int row, std::shared_ptr<ui::View> reusingView) override;
  // ui::PickerViewDelegate
  void pickerViewDidSelectRow(ui::PickerView&, int row) override;

 protected:
  void viewDidLoad() override;

 private:
  std::vector<std::string> myPickerData_;
  std::shared_ptr<ui::PickerView> myPickerView_;
};
