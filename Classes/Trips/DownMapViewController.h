/*
 * Declares a page that acts as data source and delegate for its own table, so filling rows and
 * handling taps both happen in this class.
 */
#pragma once

#include <memory>
#include <string>

#include "FramedPage.h"
#include "PageLinks.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace ui {
class TableView;
}

// "离线数据下载": two rows, the nationwide package and the configured city's;
// a row opens DownMapDetViewController, which fetches that package.
class DownMapViewController : public FramedPage, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  static constexpr const char* kTitle = "离线数据下载";

  // The link argument is not read; every page made here starts out the same.
  static std::shared_ptr<ui::ViewController> make(const DownMapViewControllerLink& link);

  const std::shared_ptr<ui::TableView>& aTabelView() const { return aTabelView_; }

  int numberOfRows(ui::TableView&, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;

 private:
  // Null until viewDidLoad builds the table, and so is what aTabelView() returns before then.
  std::shared_ptr<ui::TableView> aTabelView_;
};
