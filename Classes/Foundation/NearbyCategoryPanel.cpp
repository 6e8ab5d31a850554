/*
 * Lays a search panel over a page and takes it away again. The veil and the panel are siblings in
 * the page's view, found later by their tags, and the panel is filled from the top bar down to the
 * category grid. No state is kept here: presses and text editing go straight to the host, which
 * every control is given as a weak pointer. The search button and the category buttons send the
 * same operation, so their titles carry the choice.
 */
#include "NearbyCategoryPanel.h"

#include "NearbyCategoryPanelHost.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

namespace {

constexpr const char* kBarImage = "naverBar_bg.png";
constexpr const char* kRadiusBackground = "myplace_fw_bg.png";
constexpr const char* kArrowImage = "myplace_arrow.png";
constexpr const char* kSearchBackground = "myplace_search_bg.png";
constexpr const char* kFieldBackground = "input_bg.png";
constexpr double kBarHeight = 45;
const ui::Rect kRadiusFrame{9, 10, 80, 25};
const ui::Rect kArrowFrame{73, 18, 13, 8};
const ui::Rect kSearchFrame{260, 10, 45, 25};
const ui::Rect kFieldFrame{94, 10, 160, 25};
constexpr double kFieldFontSize = 16;
constexpr double kCategoryFontSize = 11;
// The category's title sits under its icon.
constexpr ui::EdgeInsets kCategoryTitleInsets{30, 3, 0, 0};

ui::Color controlGrey() { return ui::Color::rgb(127, 127, 127); }

// The highlighted state gets the same image as the normal one, so a press shows no different
// background.
std::shared_ptr<ui::Button> customButton(ui::Rect frame, const char* background) {
  auto button = std::make_shared<ui::Button>(frame);
  const ui::Image image = ui::Image::named(background);
  button->setBackgroundImage(image, ui::ControlStateNormal);
  button->setBackgroundImage(image, ui::ControlStateHighlighted);
  return button;
}

std::shared_ptr<ui::ImageView> imageView(ui::Rect frame, const char* name) {
  auto view = std::make_shared<ui::ImageView>(ui::Image::named(name));
  view->setFrame(frame);
  return view;
}

}  // namespace

// The position in this table decides the place in the grid: index 3 starts the second row. The
// titles must stay distinct from each other and from the search button's title, since the host
// tells the senders apart by them. A seventh entry would start a third row at y 210 and end at
// 275, below the panel's height of 230.
const std::array<NearbyCategoryPanel::Category, 6> NearbyCategoryPanel::kCategories{{
    {"公交站点", ui::Color::rgb(153, 112, 168), "map_tc_icon005.png"},
    {"IC卡充值点", ui::Color::rgb(216, 170, 84), "map_tc_icon006.png"},
    {"美食", ui::Color::rgb(226, 98, 89), "map_tc_icon001.png"},
    {"住宿", ui::Color::rgb(78, 93, 150), "map_tc_icon002.png"},
    {"银行", ui::Color::rgb(52, 156, 193), "map_tc_icon003.png"},
    {"休闲娱乐", ui::Color::rgb(159, 128, 84), "map_tc_icon004.png"},
}};

void NearbyCategoryPanel::initMyPlace(ui::ViewController& page, const std::weak_ptr<NearbyCategoryPanelHost>& host) {
  const auto& view = page.view();
  // The veil goes in first so that the panel lies above it and stays usable. As the panel is not a
  // child of the veil, the veil's opacity does not apply to it.
  view->addSubview(makeVeil(view->frame().height()));
  auto panel = std::make_shared<ui::View>(ui::Rect{0, 0, kWidth, kPanelHeight});
  panel->setTag(kPanelTag);
  panel->setBackgroundColor(ui::Color::rgb(244, 244, 244));
  view->addSubview(panel);
  addTopBar(*panel, host);
  addKeywordField(*panel, host);
  addCategoryButtons(*panel, host);
}

void NearbyCategoryPanel::removeMyPlace(ui::ViewController& page) {
  const auto& view = page.view();
  // Each tag is looked up on its own, so one view is still removed when the other is absent.
  for (int tag : {kVeilTag, kPanelTag})
    if (auto found = view->viewWithTag(tag)) found->removeFromSuperview();
}

// Three columns 95 apart and rows 75 apart. Index 4 is column 1, row 1, which gives x 117.5 and y
// 135. The division must stay an integer one, or the rows would slide down step by step.
ui::Rect NearbyCategoryPanel::categoryFrame(int index) {
  return {(index % 3) * 95 + 22.5, (index / 3) * 75 + 60.0, 75, 65};
}

// A plain view that takes the touches in its area, so that nothing of the
// page below can be touched while the panel is up.
std::shared_ptr<ui::View> NearbyCategoryPanel::makeVeil(double height) {
  auto veil = std::make_shared<ui::View>(ui::Rect{0, 0, kWidth, height});
  veil->setTag(kVeilTag);
  veil->setBackgroundColor(ui::Color::grayColor());
  veil->setAlpha(kVeilOpacity);
  return veil;
}

void NearbyCategoryPanel::addTopBar(ui::View& panel, const std::weak_ptr<NearbyCategoryPanelHost>& host) {
  panel.addSubview(imageView({0, 0, kWidth, kBarHeight}, kBarImage));
  // The host titles it with the search radius.
  auto radius = customButton(kRadiusFrame, kRadiusBackground);
  radius->setTag(kRadiusButtonTag);
  radius->setTitleColor(controlGrey());
  radius->addTarget(host, &NearbyCategoryPanelHost::myPlaceFanweiPressed);
  panel.addSubview(radius);
  panel.addSubview(customButton(kArrowFrame, kArrowImage));
  auto search = customButton(kSearchFrame, kSearchBackground);
  search->setTitle(kSearchTitle);
  search->setTitleColor(controlGrey());
  search->addTarget(host, &NearbyCategoryPanelHost::zhouBianBtnPressed);
  panel.addSubview(search);
}

void NearbyCategoryPanel::addKeywordField(ui::View& panel, const std::weak_ptr<NearbyCategoryPanelHost>& host) {
  // The field's background is a separate image view with the same frame. It has to be added before
  // the field, whose clear background lets it show through.
  panel.addSubview(imageView(kFieldFrame, kFieldBackground));
  auto field = std::make_shared<ui::TextField>(kFieldFrame);
  field->setTag(kKeywordFieldTag);
  field->setPlaceholder(kKeywordPlaceholder);
  field->setFont(ui::Font::system(kFieldFontSize));
  field->setBackgroundColor(ui::Color::clearColor());
  field->setReturnKeyType(ui::TextField::ReturnKey::Done);
  field->setDelegate(host);
  panel.addSubview(field);
}

void NearbyCategoryPanel::addCategoryButtons(ui::View& panel, const std::weak_ptr<NearbyCategoryPanelHost>& host) {
  for (int index = 0; index < static_cast<int>(kCategories.size()); ++index) {
    // The category's icon is the button's background image, so the title can be drawn over it and
    // pushed down by the insets.
    const Category& category = kCategories[static_cast<std::size_t>(index)];
    auto button = customButton(categoryFrame(index), category.icon);
    button->setTitle(category.title);
    button->setTitleColor(category.titleColor);
    button->setTitleFont(ui::Font::boldSystem(kCategoryFontSize));
    button->setTitleEdgeInsets(kCategoryTitleInsets);
    button->addTarget(host, &NearbyCategoryPanelHost::zhouBianBtnPressed);
    panel.addSubview(button);
  }
}
