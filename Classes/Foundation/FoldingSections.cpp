#include "FoldingSections.h"

#include <cmath>
#include <memory>

#include "ProgressHud.h"
#include "ui/ActivityIndicator.h"
#include "ui/Application.h"
#include "ui/View.h"
#include "ui/Window.h"

void FoldingTable::addhud(const ui::View& header) {
  takeSpinnerOff();
  auto window = ui::Application::shared().keyWindow();
  if (!window) return;
  auto spinner = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::White);
  spinner->setTag(ProgressHud::kTag);
  spinner->setCenter({look_.spinnerInHeader.x, std::floor(header.frameInWindow().y()) + look_.spinnerInHeader.y});
  window->addSubview(spinner);
  spinner->startAnimating();
  spinner_ = spinner;
}

void FoldingTable::takeSpinnerOff() {
  if (auto spinner = spinner_.lock()) spinner->removeFromSuperview();
  spinner_.reset();
}
