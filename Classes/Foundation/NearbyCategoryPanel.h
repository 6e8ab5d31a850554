#pragma once

#include <array>
#include <memory>

#include "ui/Color.h"
#include "ui/Rect.h"

class NearbyCategoryPanelHost;
namespace ui {
class Button;
class View;
class ViewController;
}  // namespace ui

// The search panel the nearby page lays over itself around a chosen point:
// a grey veil over the whole page and, at the top, the radius button, the
// keyword field, the search button and six category buttons. The panel only
// builds and removes the views; every button goes to the host, held weakly.
class NearbyCategoryPanel {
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

  struct Category {
    const char* title;
    ui::Color titleColor;
    const char* icon;
  };
  // In the order the buttons are laid out, row by row.
  static const std::array<Category, 6> kCategories;

  // Adds the veil and the panel, in this order, to the page's view.
  static void initMyPlace(ui::ViewController& page, const std::weak_ptr<NearbyCategoryPanelHost>& host);
  // Removes the first veil and the first panel found under the page's view;
  // a page without them is left as it is.
  static void removeMyPlace(ui::ViewController& page);

  // Where category button `index` (0 to 5) sits in the panel.
  static ui::Rect categoryFrame(int index);

 private:
  static std::shared_ptr<ui::View> makeVeil(double height);
  static void addTopBar(ui::View& panel, const std::weak_ptr<NearbyCategoryPanelHost>& host);
  static void addKeywordField(ui::View& panel, const std::weak_ptr<NearbyCategoryPanelHost>& host);
  static void addCategoryButtons(ui::View& panel, const std::weak_ptr<NearbyCategoryPanelHost>& host);
};
