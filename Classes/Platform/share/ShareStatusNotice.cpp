/*
 * Lays a label across the top of the key window and has the main run loop take it away after
 * kShownSeconds.
 */
#include "share/ShareStatusNotice.h"

#include "RunLoop.h"
#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace share {

void ShareStatusNotice::show(const std::string& text) {
  const auto& window = ui::Application::shared().keyWindow();
  if (!window) return;
  auto strip = std::make_shared<ui::Label>(ui::Rect{0, 0, window->bounds().width(), kHeight});
  strip->setText(text);
  strip->setFont(ui::Font::system(12));
  strip->setTextColor(ui::Color::whiteColor());
  strip->setTextAlignment(ui::TextAlignment::Center);
  strip->setBackgroundColor(ui::Color::blackColor());
  window->addSubview(strip);
  // The delayed call holds the strip weakly, so a strip already gone by then is simply skipped.
  std::weak_ptr<ui::View> weak = strip;
  platform::RunLoop::main().after(kShownSeconds, [weak] {
    if (auto shown = weak.lock()) shown->removeFromSuperview();
  });
}

}  // namespace share
