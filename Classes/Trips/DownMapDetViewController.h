#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "FramedPage.h"
#include "PageLinks.h"
#include "mapkit/OfflineMapDelegate.h"
#include "mapkit/OfflinePackageRecord.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace mapkit {
class OfflineMap;
}
namespace ui {
class Button;
class TableView;
}  // namespace ui

// "离线地图": starts fetching the package chosen on the list page at once
// and lists every package on the device with its percentage and its start,
// pause and delete buttons. Each row acts on its own package; the list is
// read again from the kit after every state report and every delete.
class DownMapDetViewController : public FramedPage,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate,
                                 public mapkit::OfflineMapDelegate {
 public:
  static constexpr const char* kTitle = "离线地图";
  static constexpr const char* kBasePackageName = "全国基础包";
  static constexpr int kBasePackageId = 1;
  static constexpr int kStartTagBase = 100;
  static constexpr int kPauseTagBase = 200;
  static constexpr int kDeleteTagBase = 300;

  static std::shared_ptr<ui::ViewController> make(const DownMapDetViewControllerLink& link);

  void setTags(int tags) { tags_ = tags; }
  int tags() const { return tags_; }
  int eveCityID() const { return eveCityID_; }
  const std::vector<mapkit::OfflinePackageRecord>& arraylocalDownLoadMapInfo() const { return records_; }
  const std::shared_ptr<ui::TableView>& aTableView() const { return aTableView_; }

  void startBtnAction(ui::Button& button);
  void stopBtnAction(ui::Button& button);
  void deleBtnAction(ui::Button& button);
  void showImportMesg(int count);

  // mapkit::OfflineMapDelegate
  void onGetOfflineMapState(int type, int state) override;

  // ui::TableViewDataSource, ui::TableViewDelegate
  int numberOfRows(ui::TableView&, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  void reloadRecords();
  // The record a row button stands for, when its row still lists one.
  const mapkit::OfflinePackageRecord* recordFor(const ui::Button& button, int tagBase) const;
  void logReport(int type, int state) const;

  int tags_ = 0;
  int eveCityID_ = 0;
  std::shared_ptr<mapkit::OfflineMap> offlineMap_;
  std::vector<mapkit::OfflinePackageRecord> records_;
  std::shared_ptr<ui::TableView> aTableView_;
};
