#pragma once

#include "ui/AlertViewDelegate.h"
#include "ui/ModalPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

// A centred box with a title, a message and buttons. The cancel button,
// when given, has index 0 and the other buttons follow in order. The
// delegate is held weakly; block callbacks go through addButton(title,
// block) or setHandler.
class AlertView : public ModalPanel {
 public:
  AlertView(std::string title, std::string message, std::weak_ptr<AlertViewDelegate> delegate,
            const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles);

  static std::shared_ptr<AlertView> make(std::string title, std::string message,
                                         std::weak_ptr<AlertViewDelegate> delegate,
                                         const std::string& cancelButtonTitle,
                                         const std::vector<std::string>& otherButtonTitles = {});

  void setDelegate(std::weak_ptr<AlertViewDelegate> delegate) { delegate_ = std::move(delegate); }
  int firstOtherButtonIndex() const { return cancelButtonIndex() >= 0 ? 1 : 0; }
  // Shows the alert on the application's key window.
  void show();

  void layoutSubviews() override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "AlertView"; }

 protected:
  void notifyPressed(int index) override;
  void notifyWillDismiss(int index) override;
  void notifyDidDismiss(int index) override;

 private:
  Rect boxRect() const;

  std::weak_ptr<AlertViewDelegate> delegate_;
};

}  // namespace ui
