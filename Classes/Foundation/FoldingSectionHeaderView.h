#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/TableView.h"
#include "ui/TableViewHeaderFooterView.h"

// The header of a folding table's section: a tap anywhere flips its
// disclosure arrow and tells the delegate whether the section opened or
// closed. `Header` is the concrete header, the one the delegate is handed;
// `Delegate` answers sectionHeaderViewSectionOpened and
// sectionHeaderViewSectionClosed for it. The table keeps headers for reuse
// under `Header::kReuseIdentifier`; `Header::make(frame)` builds a blank one.
template <class Header, class Delegate>
class FoldingSectionHeaderView : public ui::TableViewHeaderFooterView {
 public:
  FoldingSectionHeaderView(ui::Rect frame, std::string reuseIdentifier)
      : ui::TableViewHeaderFooterView(frame, std::move(reuseIdentifier)) {}

  // A header the table gave back on its last load, else a new blank one; the
  // caller shows its section on it either way.
  static std::shared_ptr<Header> dequeueOrMake(ui::TableView& table, ui::Rect frame) {
    if (auto header = table.dequeueHeaderFooter<Header>(Header::kReuseIdentifier)) return header;
    return Header::make(frame);
  }

  int section() const { return section_; }
  // Open when shown; a toggle turns the arrow and leaves the rest to the page's rebuild.
  bool opened() const { return opened_; }
  const std::shared_ptr<ui::Button>& disclosureButton() const { return disclosureButton_; }

  void toggleAction() {
    disclosureButton_->setSelected(!disclosureButton_->isSelected());
    auto delegate = delegate_.lock();
    if (!delegate) return;
    auto& header = static_cast<Header&>(*this);
    if (disclosureButton_->isSelected()) {
      delegate->sectionHeaderViewSectionOpened(header, section_);
    } else {
      delegate->sectionHeaderViewSectionClosed(header, section_);
    }
  }

 protected:
  // Once the header is owned by a shared pointer: the tap holds it weakly.
  void takeTaps() {
    std::weak_ptr<FoldingSectionHeaderView> weak =
        std::static_pointer_cast<FoldingSectionHeaderView>(shared_from_this());
    setTapAction([weak] {
      if (auto header = weak.lock()) header->toggleAction();
    });
  }

  // The section the header stands for now, and whether it is open.
  void showSection(int section, bool opened, std::weak_ptr<Delegate> delegate) {
    section_ = section;
    opened_ = opened;
    delegate_ = std::move(delegate);
    if (disclosureButton_) disclosureButton_->setSelected(opened_);
  }

  // The arrow shows the section's state; taps pass through it to the header.
  ui::Button& addDisclosureButton(ui::Rect frame, const std::string& closedImage, const std::string& openImage) {
    disclosureButton_ = std::make_shared<ui::Button>(frame);
    disclosureButton_->setImage(ui::Image::named(closedImage));
    disclosureButton_->setImage(ui::Image::named(openImage), ui::ControlStateSelected);
    disclosureButton_->setUserInteractionEnabled(false);
    disclosureButton_->setSelected(opened_);
    addSubview(disclosureButton_);
    return *disclosureButton_;
  }

 private:
  int section_ = 0;
  bool opened_ = false;
  std::shared_ptr<ui::Button> disclosureButton_;
  std::weak_ptr<Delegate> delegate_;
};
