/*
 * Shows a panel over a page with a radius button, a keyword field and a grid of category buttons,
 * and reports what is pressed through the two callbacks in Actions. The radius is the state they
 * share: the sheet changes it, the button's title shows it and each search passes it on. The panel
 * starts no search of its own and does not close itself; its owner calls remove. Its callbacks
 * hold it weakly, so the owner alone decides how long it lives.
 */
#include "NearbyCategoryPanel.h"

#include "NearbyRadius.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"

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

// The order here sets each button's place in the grid and its index in categoryButtons_, so moving
// an entry moves its button. The button actions refer to these entries directly, which works
// because the array lasts as long as the program.
const std::array<NearbyCategory, 6> NearbyCategoryPanel::kCategories{{
    {NearbySearchKind::kStations, ui::Color::rgb(153, 112, 168), "map_tc_icon005.png"},
    {NearbySearchKind::kICPoints, ui::Color::rgb(216, 170, 84), "map_tc_icon006.png"},
    {NearbySearchKind::kFood, ui::Color::rgb(226, 98, 89), "map_tc_icon001.png"},
    {NearbySearchKind::kLodging, ui::Color::rgb(78, 93, 150), "map_tc_icon002.png"},
    {NearbySearchKind::kBanks, ui::Color::rgb(52, 156, 193), "map_tc_icon003.png"},
    {NearbySearchKind::kLeisure, ui::Color::rgb(159, 128, 84), "map_tc_icon004.png"},
}};

// The veil is a plain view that takes the touches in its area, so that
// nothing of the page below can be touched while the panel is up.
std::shared_ptr<NearbyCategoryPanel> NearbyCategoryPanel::open(
    ui::View& page, long radius, Actions actions, const std::weak_ptr<ui::TextFieldDelegate>& fieldDelegate) {
  // The parts are added after construction because weak_from_this gives an empty pointer inside
  // the constructor, and every button would then do nothing. showRadius comes last since it writes
  // to the button that addTopBar creates.
  auto panel = std::make_shared<NearbyCategoryPanel>(page, radius);
  panel->addTopBar(actions);
  panel->addKeywordField(fieldDelegate);
  panel->addCategoryButtons(actions);
  panel->showRadius();
  return panel;
}

NearbyCategoryPanel::NearbyCategoryPanel(ui::View& page, long radius)
    : radius_(radius),
      veil_(std::make_shared<ui::View>(ui::Rect{0, 0, kWidth, page.frame().height()})),
      panel_(std::make_shared<ui::View>(ui::Rect{0, 0, kWidth, kPanelHeight})),
      keywordField_(std::make_shared<ui::TextField>(kFieldFrame)) {
  veil_->setTag(kVeilTag);
  veil_->setBackgroundColor(ui::Color::grayColor());
  veil_->setAlpha(kVeilOpacity);
  // The veil is added before the panel so that it dims the page but lies beneath the panel.
  page.addSubview(veil_);
  panel_->setTag(kPanelTag);
  panel_->setBackgroundColor(ui::Color::rgb(244, 244, 244));
  page.addSubview(panel_);
}

void NearbyCategoryPanel::remove() {
  // The page holds these views as subviews, so letting go of the panel object alone would not take
  // them off the screen.
  veil_->removeFromSuperview();
  panel_->removeFromSuperview();
}

std::shared_ptr<ui::Button> NearbyCategoryPanel::categoryButton(NearbySearchKind::Kind kind) const {
  // The two arrays run in parallel, so the index of the kind is also that of its button; a kind
  // without a category gives null.
  for (std::size_t index = 0; index < kCategories.size(); ++index)
    if (kCategories[index].kind == kind) return categoryButtons_[index];
  return nullptr;
}

void NearbyCategoryPanel::showRadius() { radiusButton_->setTitle(NearbyRadius::buttonTitle(radius_)); }

// Over the page, as the panel is.
void NearbyCategoryPanel::showRadiusSheet() {
  // The page is found through the veil. After remove the veil has no superview, and no sheet is
  // shown.
  auto* page = veil_->superview();
  if (!page) return;
  auto sheet = ui::ActionSheet::make("", weak_from_this(), NearbyRadius::kCancelTitle, "", NearbyRadius::sheetTitles());
  sheet->showInView(*page);
}

void NearbyCategoryPanel::didDismissWithButtonIndex(ui::ActionSheet&, int index) {
  const auto metres = NearbyRadius::choiceAt(index);
  // An index that stands for no radius leaves the radius and the title as they were.
  if (!metres) return;
  // This starts no search; the new value is read at the next press of a search or category button.
  radius_ = *metres;
  showRadius();
}

ui::Rect NearbyCategoryPanel::categoryFrame(int index) {
  // Three columns, with whole-number division giving the row. Index 4 is column 1, row 1, so x =
  // 95 + 22.5 = 117.5 and y = 75 + 60 = 135. The gaps are 20 across and 10 down.
  return {(index % 3) * 95 + 22.5, (index / 3) * 75 + 60.0, 75, 65};
}

void NearbyCategoryPanel::addTopBar(const Actions& actions) {
  panel_->addSubview(imageView({0, 0, kWidth, kBarHeight}, kBarImage));
  radiusButton_ = customButton(kRadiusFrame, kRadiusBackground);
  radiusButton_->setTag(kRadiusButtonTag);
  radiusButton_->setTitleColor(controlGrey());
  radiusButton_->addAction([panel = weak_from_this()](ui::Control&) {
    if (auto self = panel.lock()) self->showRadiusSheet();
  });
  panel_->addSubview(radiusButton_);
  panel_->addSubview(customButton(kArrowFrame, kArrowImage));
  auto search = customButton(kSearchFrame, kSearchBackground);
  search->setTitle(kSearchTitle);
  search->setTitleColor(controlGrey());
  // The callback is copied, as the actions passed to open need not outlive that call. The text and
  // the radius are read at the press, and the locked pointer keeps the panel alive even if the
  // search makes the page remove it.
  search->addAction([searchKeyword = actions.searchKeyword, panel = weak_from_this()](ui::Control&) {
    if (auto self = panel.lock()) searchKeyword(self->keywordField_->text(), self->radius_);
  });
  panel_->addSubview(search);
}

void NearbyCategoryPanel::addKeywordField(const std::weak_ptr<ui::TextFieldDelegate>& fieldDelegate) {
  // Added before the field, whose own background is clear, so that the image shows through behind
  // the text.
  panel_->addSubview(imageView(kFieldFrame, kFieldBackground));
  keywordField_->setTag(kKeywordFieldTag);
  keywordField_->setPlaceholder(kKeywordPlaceholder);
  keywordField_->setFont(ui::Font::system(kFieldFontSize));
  keywordField_->setBackgroundColor(ui::Color::clearColor());
  keywordField_->setReturnKeyType(ui::TextField::ReturnKey::Done);
  keywordField_->setDelegate(fieldDelegate);
  panel_->addSubview(keywordField_);
}

void NearbyCategoryPanel::addCategoryButtons(const Actions& actions) {
  for (std::size_t index = 0; index < kCategories.size(); ++index) {
    const NearbyCategory& category = kCategories[index];
    auto button = customButton(categoryFrame(static_cast<int>(index)), category.icon);
    button->setTitle(category.title());
    button->setTitleColor(category.titleColor);
    button->setTitleFont(ui::Font::boldSystem(kCategoryFontSize));
    button->setTitleEdgeInsets(kCategoryTitleInsets);
    // A strong pointer to the panel here would form a cycle, as the panel owns the button and the
    // button owns this action, and the panel would never be freed.
    button->addAction([searchCategory = actions.searchCategory, &category, panel = weak_from_this()](ui::Control&) {
      if (auto self = panel.lock()) searchCategory(category, self->radius_);
    });
    panel_->addSubview(button);
    categoryButtons_[index] = button;
  }
}
