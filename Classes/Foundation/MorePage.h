#pragma once

#include "FramedPage.h"
#include "PageLinks.h"
#include "ui/AlertViewDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class TableView;
}

// The more page "更多": the information and service pages in a grouped list
// of three sections, each row acting by its title, and a row that quits the
// application after asking.
class MorePage : public FramedPage,
                 public ui::TableViewDataSource,
                 public ui::TableViewDelegate,
                 public ui::AlertViewDelegate {
 public:
  static constexpr const char* kTitle = "更多";
  static constexpr const char* kCellIdentifier = "CellIdentifier";
  static constexpr const char* kLegalNoticeTitle = "法律声明";
  static constexpr const char* kQuitTitle = "退出系统";
  static constexpr const char* kQuitAlertTitle = "温馨提示";
  static constexpr const char* kQuitQuestion = "您确定退出此应用？";
  static constexpr const char* kQuitCancel = "取消";
  static constexpr const char* kQuitConfirm = "确定";
  // The list starts this far above the page, under the bars.
  static constexpr double kListTop = -24;

  static std::shared_ptr<ui::ViewController> make(const MorePageLink& link);

  // Row titles and their icons, section by section.
  static const std::vector<std::vector<std::string>>& infoArray();
  static const std::vector<std::vector<std::string>>& imageArray();
  // The page a row's title opens; nothing for the quit row and unknown titles.
  static std::optional<PageLink> pageForTitle(const std::string& title);

  const std::shared_ptr<ui::TableView>& tableview() const { return tableview_; }

  void goBackBtnPressed() { goBack(); }

  // ui::TableViewDataSource
  int numberOfSections(ui::TableView&) override;
  int numberOfRows(ui::TableView&, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForHeader(ui::TableView&, int section) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::AlertViewDelegate: the quit question's answer.
  void clickedButtonAtIndex(ui::AlertView&, int index) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  void askToQuit();

  std::shared_ptr<ui::TableView> tableview_;
};
