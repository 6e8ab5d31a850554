/*
 * Dresses pages with one of several kinds of title bar. The newer kinds fill the page's navigation
 * item with buttons and a title, and style the navigation controller's bar if there is one. The
 * older kinds build an image strip holding its own label and button, placed either on a view or in
 * the item as its title view; a shared tag lets the remove functions find it. Button actions hold
 * their page weakly, and the tint is one value shared by all pages for the whole run.
 */
#include "NavigationBars.h"

#include "FramedPage.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TextLayout.h"
#include "ui/Window.h"

namespace {

constexpr const char* kBarImage = "icontitlebg";
constexpr const char* kBackImage = "iconbackbutton";
constexpr const char* kHomeImage = "iconhome";
constexpr const char* kRightMenuImage = "iconrightmenu";
constexpr const char* kLogoImage = "AppLogo";
constexpr double kBarButtonWidth = 30;
constexpr double kBarButtonHeight = 21;
constexpr double kTitleViewHeight = 44;
constexpr double kLogoSide = 26;
constexpr double kOldBarHeight = 45;

// Returned by reference so that applyBarFrame() can overwrite it; until then it is the blue set
// here.
ui::Color& appearanceTint() {
  static ui::Color tint = ui::Color::rgb(0, 122, 255);
  return tint;
}

std::shared_ptr<ui::BarButtonItem> imageButtonItem(const char* imageName, std::function<void()> action) {
  auto button = std::make_shared<ui::Button>(ui::Rect{0, 0, kBarButtonWidth, kBarButtonHeight});
  button->setImage(ui::Image::named(imageName));
  button->addAction([action = std::move(action)](ui::Control&) { action(); });
  return ui::BarButtonItem::withCustomView(button);
}

template <class Method>
std::function<void()> sendTo(FramedPage& page, Method method) {
  // The page's navigation item holds the button and the button holds this action, so a strong
  // pointer would keep the page alive in a cycle. Once the page is gone, the action does nothing.
  std::weak_ptr<FramedPage> weak = page.weakSelf(&page);
  return [weak, method] {
    if (auto strong = weak.lock()) ((*strong).*method)();
  };
}

}  // namespace

ui::Color NavigationBars::appearanceTintColor() { return appearanceTint(); }

void NavigationBars::setBgImage(ui::View& view) { view.setBackgroundColor(pageBackgroundColor()); }

std::shared_ptr<ui::View> NavigationBars::logoTitleView(const std::string& title) {
  const ui::TextStyle style{ui::Font::system(kTitleFontSize), ui::Color::whiteColor(), ui::TextAlignment::Center,
                            ui::LineBreakMode::CharWrap, 0};
  // The measured text sets the width of the whole view, so a short title gives a narrow view
  // around logo and label.
  const double textWidth = ui::TextLayout::measure(title, style, {kMaxTitleWidth, 0}).width;
  const double width = textWidth + kTitleViewMargin;
  // Centred on the screen, then moved 10 to the right: a width of 120 on a screen 320 wide gives x
  // = 110.
  const double x = (ui::Window::kScreenWidth - width) / 2 + 10;
  auto view = std::make_shared<ui::View>(ui::Rect{x, 0, width, kTitleViewHeight});
  view->setUserInteractionEnabled(false);

  auto logo = std::make_shared<ui::ImageView>(ui::Image::named(kLogoImage));
  // The logo is centred in height: (44 - 26) / 2 leaves 9 above and below.
  logo->setFrame({4, (kTitleViewHeight - kLogoSide) / 2, kLogoSide, kLogoSide});
  view->addSubview(logo);

  // The label starts at 4 + 26 + 4 = 34 and leaves 4 free at the right, so it is 38 narrower than
  // the view.
  const double labelX = 4 + kLogoSide + 4;
  auto label = std::make_shared<ui::Label>(ui::Rect{labelX, 0, width - labelX - 4, kTitleViewHeight});
  label->setTag(kLogoLabelTag);
  label->setText(title);
  label->setTextColor(ui::Color::whiteColor());
  label->setFont(ui::Font::boldSystem(kTitleFontSize));
  label->setTextAlignment(ui::TextAlignment::Center);
  // The width was measured with the regular font but the label draws in bold, so a title that
  // comes out wider shrinks, down to size 10, to fit.
  label->setAdjustsFontSizeToFitWidth(true);
  label->setMinimumFontSize(10);
  view->addSubview(label);
  return view;
}

void NavigationBars::applyBarFrame(FramedPage& page) {
  // Set before the check for a navigation controller, so even a page without one changes the tint
  // that later bars take.
  appearanceTint() = ui::Color::whiteColor();
  auto navigation = page.navigationController();
  if (!navigation) return;
  navigation->navigationBar()->setTintColor(appearanceTint());
  navigation->navigationBar()->setBackgroundImage(ui::Image::named(kBarImage));
}

// Sets the title view alone and leaves the item's left and right buttons as they are.
void NavigationBars::setFirstNavTitleBar(FramedPage& page, const std::string& title) {
  applyBarFrame(page);
  page.navigationItem().setTitleView(logoTitleView(title));
  if (auto navigation = page.navigationController()) navigation->view()->setCornerRadius(kNavigationCornerRadius);
}

void NavigationBars::setNavTitleBar(FramedPage& page, const std::string& title) {
  applyBarFrame(page);
  auto back = ui::BarButtonItem::withImage(ui::Image::named(kBackImage), ui::BarButtonItem::Style::Done);
  // The actions call through FramedPage, so a page that overrides a virtual goBack or
  // showRightMenu gets its own version.
  back->setAction(sendTo(page, &FramedPage::goBack));
  page.navigationItem().setLeftBarButtonItem(back);
  auto menu = ui::BarButtonItem::withImage(ui::Image::named(kRightMenuImage), ui::BarButtonItem::Style::Bordered);
  menu->setAction(sendTo(page, &FramedPage::showRightMenu));
  page.navigationItem().setRightBarButtonItem(menu);
  page.navigationItem().setTitleView(logoTitleView(title));
  if (auto navigation = page.navigationController()) navigation->view()->setCornerRadius(kNavigationCornerRadius);
}

void NavigationBars::setNavTitleBarWithLeftBTAndTitle(FramedPage& page, const std::string& title) {
  // Only the bar's styling depends on a navigation controller; the title and the two buttons are
  // set on the page in either case.
  if (auto navigation = page.navigationController()) {
    auto bar = navigation->navigationBar();
    bar->setTitleTextAttributes(ui::Color::whiteColor(), ui::Font::system(kTitleFontSize));
    bar->setBackgroundImage(ui::Image::named(kBarImage));
    // Every bar wears the tint the home and top-level bars set for the run.
    bar->setTintColor(appearanceTint());
  }
  // An empty title keeps the one the opener gave the page.
  if (!title.empty()) page.setTitle(title);
  setBackButton(page);
  setRightButton(page);
}

void NavigationBars::setBackButton(FramedPage& page) {
  // Replaces whatever stood on the left, so it may be called again without adding a second button.
  page.navigationItem().setLeftBarButtonItem(imageButtonItem(kBackImage, sendTo(page, &FramedPage::goBack)));
}

void NavigationBars::setRightButton(FramedPage& page) {
  page.navigationItem().setRightBarButtonItem(imageButtonItem(kHomeImage, sendTo(page, &FramedPage::goIndex)));
}

std::shared_ptr<ui::View> NavigationBars::oldBarStrip(const std::string& imageName) {
  auto strip = std::make_shared<ui::ImageView>(ui::Image::named(imageName));
  strip->setFrame({0, 0, ui::Window::kScreenWidth, kOldBarHeight});
  strip->setTag(kOldBarTag);
  // Lets the buttons laid on the image receive taps.
  strip->setUserInteractionEnabled(true);
  return strip;
}

std::shared_ptr<ui::View> NavigationBars::imageBar(const std::string& title, bool isHideBack,
                                                   std::function<void(ui::Button&)> buttonPressed) {
  auto strip = oldBarStrip(kBarImage);
  // The label covers the whole strip, so the title is centred on the strip and not on the space
  // beside the back button. The button is added after it and so lies on top.
  auto label = std::make_shared<ui::Label>(strip->bounds());
  label->setText(title);
  label->setTextColor(ui::Color::whiteColor());
  label->setTextAlignment(ui::TextAlignment::Center);
  strip->addSubview(label);
  auto back = std::make_shared<ui::Button>(ui::Rect{0, 0, 44, 44});
  back->setBackgroundImage(ui::Image::named("back.png"));
  back->setBackgroundImage(ui::Image::named("back_h.png"), ui::ControlStateHighlighted);
  // Without a handler the button gets no action, though it still shows unless isHideBack is set.
  if (buttonPressed) {
    back->addAction([buttonPressed = std::move(buttonPressed)](ui::Control& sender) {
      if (auto* button = dynamic_cast<ui::Button*>(&sender)) buttonPressed(*button);
    });
  }
  back->setHidden(isHideBack);
  strip->addSubview(back);
  return strip;
}

void NavigationBars::setNavBar1(ui::View& view, const std::string& title, bool isHideBack,
                                std::function<void(ui::Button&)> buttonPressed) {
  view.addSubview(imageBar(title, isHideBack, std::move(buttonPressed)));
}

// The bar rebuilds its subviews from the top page's item, so the strip
// stands in the bar as the page's title view, in place of its buttons.
void NavigationBars::setNavBar(FramedPage& page, const std::string& title, bool isHideBack) {
  // The page owns the strip through its navigation item, so the handler must not own the page in
  // turn.
  std::weak_ptr<FramedPage> weak = page.weakSelf(&page);
  auto strip = imageBar(title, isHideBack, [weak](ui::Button& button) {
    if (auto strong = weak.lock()) strong->buttonPressed(button);
  });
  page.navigationItem().setLeftBarButtonItem(nullptr);
  page.navigationItem().setRightBarButtonItem(nullptr);
  // With the left item cleared, the bar could otherwise show its own back button beside the
  // strip's.
  page.navigationItem().setHidesBackButton(true);
  page.navigationItem().setTitleView(strip);
}

void NavigationBars::setNavigationBarWithBackgroundImage(ui::View& view, const std::string& title) {
  // The back button is hidden, which is why no handler is passed.
  setNavBar1(view, title, true);
}

void NavigationBars::setNavForXianlu(ui::View& view, const std::string& start, const std::string& end,
                                     std::function<void()> changeForward, bool isHideButton) {
  // Carries the same tag as the other strips, so removeNavigationBarWithBackgroundImage() takes
  // this one away too.
  auto strip = oldBarStrip("two_title_bg.png");
  view.addSubview(strip);
  auto label = std::make_shared<ui::Label>(ui::Rect{20, 0, 250, kOldBarHeight});
  // From "A" to "B" reads "A->B"; the text is fixed here, so changeForward has to bring about any
  // new one itself.
  label->setText(start + "->" + end);
  label->setTextColor(ui::Color::blueColor());
  strip->addSubview(label);
  auto reverse = std::make_shared<ui::Button>(ui::Rect{250, 10, 50, 25});
  reverse->setTitle("反向");
  reverse->setTitleColor(ui::Color::grayColor());
  reverse->setBackgroundImage(ui::Image::named("change_btn.png"));
  if (changeForward) reverse->addAction([changeForward = std::move(changeForward)](ui::Control&) { changeForward(); });
  reverse->setHidden(isHideButton);
  strip->addSubview(reverse);
}

void NavigationBars::removeNavigationBarWithBackgroundImage(ui::View& view) {
  // One call takes away one strip; a view without any is left unchanged.
  if (auto strip = view.viewWithTag(kOldBarTag)) strip->removeFromSuperview();
}

void NavigationBars::removeNavigationBarWithBackgroundImage(FramedPage& page) {
  // The tag check spares a title view of another kind, such as the logo title. The left and right
  // buttons that setNavBar() cleared are not brought back.
  if (page.navigationItem().titleView() && page.navigationItem().titleView()->tag() == kOldBarTag) {
    page.navigationItem().setTitleView(nullptr);
    page.navigationItem().setHidesBackButton(false);
  }
}

void NavigationBars::removeTabBar(ui::ViewController& page) {
  // Searches this page's own view, and does nothing when no view there has the tag.
  if (auto tabBar = page.view()->viewWithTag(kTabBarTag)) tabBar->removeFromSuperview();
}
