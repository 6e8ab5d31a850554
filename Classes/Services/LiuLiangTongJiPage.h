#pragma once

#include <array>
#include <memory>
#include <string>

#include "FramedPage.h"
#include "PageLinks.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace ui {
class TableView;
}

// The traffic statistics page "流量统计": the data the device has moved
// since the last reset (TrafficStatistics), and a row that resets the count
// after asking.
class LiuLiangTongJiPage : public FramedPage, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  static constexpr const char* kTitle = "流量统计";
  static constexpr const char* kFigureTitle = "当前使用流量";
  static constexpr const char* kResetText = "                    还原统计数据";
  static constexpr const char* kResetQuestion = "您确定要还原流量统计数据吗？";
  static constexpr const char* kResetButton = "还原统计数据";
  static constexpr const char* kFigureAfterReset = "0KB";

  static std::shared_ptr<ui::ViewController> make(const LiuLiangTongJiPageLink& link);

  // The texts of the two sections: the figure, then the reset row.
  const std::array<std::string, 2>& infoArray() const { return infoArray_; }
  const std::shared_ptr<ui::TableView>& tableview() const { return tableview_; }

  void goBackBtnPressed();

  // ui::TableViewDataSource
  int numberOfSections(ui::TableView&) override { return static_cast<int>(infoArray_.size()); }
  int numberOfRows(ui::TableView&, int) override { return 1; }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;

 private:
  void askReset();
  void resetStatistics();

  std::array<std::string, 2> infoArray_;
  std::shared_ptr<ui::TableView> tableview_;
};
