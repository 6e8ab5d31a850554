#pragma once

#include "ui/PickerViewDataSource.h"
#include "ui/PickerViewDelegate.h"
#include "ui/View.h"

#include <memory>
#include <vector>

namespace ui {

class ScrollView;

// A one-column spinning list: the rows scroll through a band in the middle,
// and the row that comes to rest in the band is the selected one. A drag
// settles on the row nearest the band; a tap on a row brings it there.
// The data source and the delegate are held weakly.
class PickerView : public View {
 public:
  static constexpr double kDefaultHeight = 216;
  static constexpr double kRowHeight = 36;

  explicit PickerView(Rect frame);
  ~PickerView() override;

  void setDataSource(std::weak_ptr<PickerViewDataSource> dataSource) { dataSource_ = std::move(dataSource); }
  void setDelegate(std::weak_ptr<PickerViewDelegate> delegate) { delegate_ = std::move(delegate); }

  // Asks the data source again for the rows; each row is offered back the
  // view it showed before. The selection stays, within the new rows.
  void reloadAllComponents();
  int numberOfRows() const { return static_cast<int>(rows_.size()); }
  // The row in the band; -1 while there are no rows.
  int selectedRow() const { return selectedRow_; }
  // Brings the row to the band (clamped to the rows there are).
  void selectRow(int row, bool animated);
  // The view the data source gave for the row, or null.
  std::shared_ptr<View> viewForRow(int row) const;
  const std::shared_ptr<ScrollView>& scrollView() const { return scroll_; }

  std::string className() const override { return "PickerView"; }

 private:
  class ScrollFollower;

  std::shared_ptr<View> rowHolder(int row);
  double bandInset() const;
  double offsetOfRow(int row) const;
  // A drag came to rest: settle on the row nearest the band.
  void settle();
  void choose(int row);
  void addBand();

  std::weak_ptr<PickerViewDataSource> dataSource_;
  std::weak_ptr<PickerViewDelegate> delegate_;
  std::shared_ptr<ScrollView> scroll_;
  std::shared_ptr<ScrollFollower> follower_;
  // One holder a row (the row's tap area), each holding the data source's view.
  std::vector<std::shared_ptr<View>> rows_;
  int selectedRow_ = -1;
};

}  // namespace ui
