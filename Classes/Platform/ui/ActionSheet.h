#pragma once

#include "ui/ActionSheetDelegate.h"
#include "ui/ModalPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

// A list of choices that rises from the bottom of the screen. Indices: the
// destructive button first when given, then the other buttons in order,
// then the cancel button last when given.
class ActionSheet : public ModalPanel {
 public:
  ActionSheet(std::string title, std::weak_ptr<ActionSheetDelegate> delegate, const std::string& cancelButtonTitle,
              const std::string& destructiveButtonTitle, const std::vector<std::string>& otherButtonTitles);

  static std::shared_ptr<ActionSheet> make(std::string title, std::weak_ptr<ActionSheetDelegate> delegate,
                                           const std::string& cancelButtonTitle,
                                           const std::string& destructiveButtonTitle,
                                           const std::vector<std::string>& otherButtonTitles);

  void setDelegate(std::weak_ptr<ActionSheetDelegate> delegate) { delegate_ = std::move(delegate); }
  int destructiveButtonIndex() const { return destructiveIndex_; }
  int firstOtherButtonIndex() const { return destructiveIndex_ >= 0 ? 1 : 0; }
  // Shown over the whole window that holds the view (the key window when
  // the view is in none).
  void showInView(View& view);

  void layoutSubviews() override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "ActionSheet"; }

 protected:
  void notifyPressed(int index) override;
  void notifyWillDismiss(int index) override;
  void notifyDidDismiss(int index) override;

 private:
  Rect sheetRect() const;
  double titleHeight() const;

  std::weak_ptr<ActionSheetDelegate> delegate_;
  int destructiveIndex_ = -1;
};

}  // namespace ui
