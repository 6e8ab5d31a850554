#include "AbuoutUs.h"

#include "Config.h"
#include "NavigationBars.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace {

constexpr double kLogoSide = 80;
constexpr double kTextTop = 100;
// The text keeps off the screen's edges, as the other pages' texts do.
constexpr double kTextMargin = 15;
// The bars above and the room the popup menu's button keeps below.
constexpr double kTextHeightLess = 146;

}  // namespace

std::shared_ptr<ui::ViewController> AbuoutUs::make(const AbuoutUsLink&) { return std::make_shared<AbuoutUs>(); }

std::string AbuoutUs::aboutText() { return textValueOf(Config::sharedConfig().AboutUs()); }

void AbuoutUs::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::whiteColor());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);

  logo_ = std::make_shared<ui::ImageView>(ui::Rect{120, 15, kLogoSide, kLogoSide});
  logo_->setImage(ui::Image::named("AppLogo"));
  view()->addSubview(logo_);

  text_ = std::make_shared<ui::TextView>(ui::Rect{kTextMargin, kTextTop, ui::Window::kScreenWidth - 2 * kTextMargin,
                                                  ui::Window::kScreenHeight - kTextHeightLess});
  text_->setFont(ui::Font::system(13));
  text_->setBackgroundColor(ui::Color::whiteColor());
  text_->setEditable(false);
  text_->setText(aboutText());
  view()->addSubview(text_);

  goSet();
}

void AbuoutUs::goSet() {
  actions_.addPopupMenu({
      // The text is read again when shared, as the configuration stands then.
      actions_.shareEntry([] { return aboutText(); }),
      actions_.feedbackEntry([] { return std::string(kFeedbackSubject); }),
  });
}

void AbuoutUs::goClose() {
  for (const int tag : {kDimmingTag, kPanelTag}) {
    if (auto shown = view()->viewWithTag(tag)) shown->removeFromSuperview();
  }
}
