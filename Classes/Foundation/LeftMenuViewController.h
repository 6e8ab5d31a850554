#pragma once

#include "PageLinks.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

#include <memory>
#include <string>
#include <vector>

class LeftMenuBottomNarbarViewController;
namespace ui {
class TableView;
}

// The side-menu container's left menu: the eight main features, each of
// which goes on the home page at the root of the content, above the bottom bar with
// the version and the home button. The pages come from the page registry:
// a feature whose page is not built in leaves the content as it is.
// Opened as a page, it shows itself over the container's background.
class LeftMenuViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  struct Row {
    const char* title;
    const char* icon;
    PageLink page;
  };
  static constexpr double kRowHeight = 44;
  static constexpr const char* kFontFamily = "HelveticaNeue";
  static constexpr double kFontSize = 21;
  static constexpr const char* kBackgroundImage = "iconleftmenubg";
  // The list's place: this far from the menu's top left corner, and this
  // much shorter than the menu, leaving room for the bottom bar.
  static constexpr double kListLeft = 10;
  static constexpr double kListTop = 20;
  static constexpr double kListHeightLoss = 72;
  static constexpr double kBarWidthLoss = 100;
  static constexpr double kBarHeight = 40;
  static constexpr int kListTag = 1400;

  static std::shared_ptr<ui::ViewController> make(const LeftMenuViewControllerLink& link);
  static const std::vector<Row>& rows();

  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<LeftMenuBottomNarbarViewController>& lmbt() const { return lmbt_; }

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(rows().size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return kRowHeight; }
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

  std::vector<std::shared_ptr<ui::ViewController>> embeddedChildren() const override;

 protected:
  void viewDidLoad() override;
  void didMoveToParentViewController(ui::ViewController& parent) override;

 private:
  void buildList();
  void buildBar();
  // Makes the row's page the root of a new content stack and closes the menu.
  void openRow(const Row& row);

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<LeftMenuBottomNarbarViewController> lmbt_;
};
