#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "NearbyCategory.h"
#include "ui/ActionSheetDelegate.h"
#include "ui/Rect.h"

namespace ui {
class Button;
class TextField;
class TextFieldDelegate;
class View;
}  // namespace ui

// The search panel the nearby page lays over itself around a chosen point:
// a grey veil over the whole page and, at the top, the radius button, the
// keyword field, the search button and six category buttons. The radius
// button's sheet changes the radius for the panel's life. The category
// buttons and the search button call their actions with what they stand
// for and the radius; the actions outlive the panel in its buttons, so they
// hold their page weakly.
class NearbyCategoryPanel : public ui::ActionSheetDelegate, public std::enable_shared_from_this<NearbyCategoryPanel> {
 public:
  static constexpr int kVeilTag = 3000;
  static constexpr int kPanelTag = 2;
  static constexpr int kRadiusButtonTag = 13;
  static constexpr int kKeywordFieldTag = 12;
  static constexpr double kWidth = 320;
  static constexpr double kPanelHeight = 230;
  static constexpr double kVeilOpacity = 0.3;
  static constexpr const char* kSearchTitle = "搜索";
  static constexpr const char* kKeywordPlaceholder = "请输入关键字";

  // In the order the buttons are laid out, row by row.
  static const std::array<NearbyCategory, 6> kCategories;

  struct Actions {
    std::function<void(const NearbyCategory& category, long radius)> searchCategory;
    // The keyword field's text, as it is.
    std::function<void(const std::string& keyword, long radius)> searchKeyword;
  };

  // Adds the veil and the panel, in this order, to `page`, with the radius
  // (metres) on its button; the keyword field's editing goes to
  // `fieldDelegate`.
  static std::shared_ptr<NearbyCategoryPanel> open(ui::View& page, long radius, Actions actions,
                                                   const std::weak_ptr<ui::TextFieldDelegate>& fieldDelegate);
  NearbyCategoryPanel(ui::View& page, long radius);
  NearbyCategoryPanel(const NearbyCategoryPanel&) = delete;
  NearbyCategoryPanel& operator=(const NearbyCategoryPanel&) = delete;

  // Takes the veil and the panel off the page; again, it does nothing.
  void remove();
  long radius() const { return radius_; }

  const std::shared_ptr<ui::View>& veil() const { return veil_; }
  const std::shared_ptr<ui::View>& panel() const { return panel_; }
  // Titled by the page with the search radius.
  const std::shared_ptr<ui::Button>& radiusButton() const { return radiusButton_; }
  const std::shared_ptr<ui::TextField>& keywordField() const { return keywordField_; }
  // The button of the category of that kind, else null.
  std::shared_ptr<ui::Button> categoryButton(NearbySearchKind::Kind kind) const;

  // Where category button `index` (0 to 5) sits in the panel.
  static ui::Rect categoryFrame(int index);

  // ui::ActionSheetDelegate: the radius sheet
  void didDismissWithButtonIndex(ui::ActionSheet&, int index) override;

 private:
  void showRadius();
  void showRadiusSheet();
  void addTopBar(const Actions& actions);
  void addKeywordField(const std::weak_ptr<ui::TextFieldDelegate>& fieldDelegate);
  void addCategoryButtons(const Actions& actions);

  long radius_;
  std::shared_ptr<ui::View> veil_;
  std::shared_ptr<ui::View> panel_;
  std::shared_ptr<ui::Button> radiusButton_;
  std::shared_ptr<ui::TextField> keywordField_;
  std::array<std::shared_ptr<ui::Button>, 6> categoryButtons_;
};
