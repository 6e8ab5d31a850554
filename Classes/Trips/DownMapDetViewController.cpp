/*
 * Starts one offline package when the page loads and keeps the table in step with the map kit's
 * list of local packages. records_ is a snapshot of that list, and reloadRecords is the one place
 * that replaces it and redraws the table. A button's tag holds its row plus a base for its kind,
 * which recordFor turns back into a record, so the actions reach the kit by city id. Kit reports
 * come in through onGetOfflineMapState, which logs them, may show an alert and reloads.
 */
#include "DownMapDetViewController.h"

#include "Config.h"
#include "Console.h"
#include "DownMapDetCell.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "mapkit/OfflineMap.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

constexpr double kBarsHeight = 64;

int configuredCityId() { return static_cast<int>(integerValueOf(Config::sharedConfig().DowBaiduMapCityId())); }

}  // namespace

std::shared_ptr<ui::ViewController> DownMapDetViewController::make(const DownMapDetViewControllerLink& link) {
  auto page = std::make_shared<DownMapDetViewController>();
  // The tag has to be set before the view loads, because viewDidLoad reads it once to choose the
  // package.
  page->setTags(link.tags);
  return page;
}

void DownMapDetViewController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBar(*this, kTitle);
  setTitle(kTitle);
  aTableView_ = std::make_shared<ui::TableView>(
      ui::Rect{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight}, ui::TableView::Style::Plain);
  aTableView_->setBackgroundColor(ui::Color::clearColor());
  aTableView_->setTableFooterView(std::make_shared<ui::View>());
  ListTables::wire(*aTableView_, weakSelf(this));
  view()->addSubview(aTableView_);

  offlineMap_ = mapkit::OfflineMap::make();
  eveCityID_ = configuredCityId();
  // Tag 1 is the configured city and tag 0 the nationwide package, the same order as the rows of
  // the list page. Any other tag starts nothing, but the local packages are still listed.
  if (tags_ == 1) {
    offlineMap_->start(eveCityID_);
  } else if (tags_ == 0) {
    offlineMap_->start(kBasePackageId);
  }
  reloadRecords();
}

void DownMapDetViewController::viewWillAppear(bool) {
  // Needs the map object made in viewDidLoad. The delegate is passed weakly, so the kit does not
  // keep the page alive.
  offlineMap_->setDelegate(weakSelf(static_cast<mapkit::OfflineMapDelegate*>(this)));
}

void DownMapDetViewController::reloadRecords() {
  records_ = offlineMap_->getAllLocalMapInfo();
  aTableView_->reloadData();
}

int DownMapDetViewController::numberOfRows(ui::TableView&, int) { return static_cast<int>(records_.size()); }

std::optional<double> DownMapDetViewController::heightForRow(ui::TableView&, ui::IndexPath) {
  return DownMapDetCell::kHeight;
}

std::shared_ptr<ui::TableViewCell> DownMapDetViewController::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<DownMapDetCell>(DownMapDetCell::kReuseIdentifier);
  if (!cell) {
    cell = std::make_shared<DownMapDetCell>();
    // Targets are added only to a new cell; adding them again on reuse would register the same
    // action more than once.
    cell->startBtn()->addTarget(weakSelf(this), &DownMapDetViewController::startBtnAction);
    cell->stopBtn()->addTarget(weakSelf(this), &DownMapDetViewController::stopBtnAction);
    cell->deleBtn()->addTarget(weakSelf(this), &DownMapDetViewController::deleBtnAction);
  }
  const int row = indexPath.row;
  // Tags are renewed on every use, since a reused cell may come from another row. Row 3 gets 103,
  // 203 and 303.
  cell->startBtn()->setTag(row + kStartTagBase);
  cell->stopBtn()->setTag(row + kPauseTagBase);
  cell->deleBtn()->setTag(row + kDeleteTagBase);
  if (row < 0 || row >= static_cast<int>(records_.size())) {
    cell->titleL()->setText("");
    cell->numberL()->setText("");
    return cell;
  }
  const auto& record = records_[static_cast<std::size_t>(row)];
  cell->titleL()->setText(record.cityName);
  // A ratio of 40 reads "40%", or "40%(可更新)" when the record is marked for update.
  cell->numberL()->setText(std::to_string(record.ratio) + (record.update ? "%(可更新)" : "%"));
  switch (record.status) {
    case mapkit::OfflinePackageRecord::kDownloading:
      DownMapDetCell::setUsable(*cell->startBtn(), false);
      DownMapDetCell::setUsable(*cell->stopBtn(), true);
      break;
    case mapkit::OfflinePackageRecord::kPaused:
      DownMapDetCell::setUsable(*cell->startBtn(), true);
      DownMapDetCell::setUsable(*cell->stopBtn(), false);
      break;
    // A finished package can be neither started nor paused; only its delete button is of use.
    case mapkit::OfflinePackageRecord::kFinished:
      DownMapDetCell::setUsable(*cell->startBtn(), false);
      DownMapDetCell::setUsable(*cell->stopBtn(), false);
      break;
    default: break;
  }
  return cell;
}

// Tag 203 with base 200 gives row 3. A row beyond the current records gives null, and the action
// then does nothing. The pointer leads into records_, so it is valid only until the next
// reloadRecords.
const mapkit::OfflinePackageRecord* DownMapDetViewController::recordFor(const ui::Button& button, int tagBase) const {
  const int row = button.tag() - tagBase;
  if (row < 0 || row >= static_cast<int>(records_.size())) return nullptr;
  return &records_[static_cast<std::size_t>(row)];
}

void DownMapDetViewController::startBtnAction(ui::Button& button) {
  if (const auto* record = recordFor(button, kStartTagBase)) offlineMap_->start(record->cityID);
}

void DownMapDetViewController::stopBtnAction(ui::Button& button) {
  if (const auto* record = recordFor(button, kPauseTagBase)) offlineMap_->pause(record->cityID);
}

void DownMapDetViewController::deleBtnAction(ui::Button& button) {
  const auto* record = recordFor(button, kDeleteTagBase);
  if (!record) return;
  // The city id has to be read before the reload, which replaces the records that the pointer
  // leads into.
  offlineMap_->remove(record->cityID);
  // At once, so that no row is left standing for a package that is gone.
  reloadRecords();
}

void DownMapDetViewController::showImportMesg(int count) {
  ui::AlertView::make("导入离线地图", "成功导入离线地图包个数:" + std::to_string(count), {}, "确定")->show();
}

// What state means depends on type: a city id for progress and update reports, a count for the
// others. Finding 0 packages shows the import alert with 0, while an import report shows its own
// count.
void DownMapDetViewController::onGetOfflineMapState(int type, int state) {
  logReport(type, state);
  if (type == kFound && state == 0) showImportMesg(0);
  if (type == kImported) showImportMesg(state);
  reloadRecords();
}

void DownMapDetViewController::logReport(int type, int state) const {
  switch (type) {
    case kProgress:
      // The kit may have no record for this city id; the log line is then left out.
      if (const auto record = offlineMap_->getLocalMapInfo(state)) {
        platform::Console::log("城市名：" + record->cityName + ",下载比例:" + std::to_string(record->ratio));
      }
      break;
    case kFound: platform::Console::log("检测到" + std::to_string(state) + "个离线包"); break;
    case kImportErrors: platform::Console::log("有" + std::to_string(state) + "个离线包导入错误"); break;
    case kUpdate:
      if (const auto record = offlineMap_->getLocalMapInfo(state)) {
        platform::Console::log("是否有更新" + std::to_string(record->update ? 1 : 0));
      }
      break;
    case kImported: platform::Console::log("成功导入" + std::to_string(state) + "个离线包"); break;
    default: break;
  }
}
