/*
 * Handles a folding table's two spinners: one on the window, one inside the header of a waiting
 * section. Both are held weakly; the view that shows a spinner owns it, so one that has already
 * gone needs no removal.
 */
#include "FoldingSections.h"

#include <cmath>
#include <memory>

#include "ProgressHud.h"
#include "ui/ActivityIndicator.h"
#include "ui/Application.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<ui::ActivityIndicator> startedSpinner() {
  auto spinner = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::White);
  spinner->startAnimating();
  return spinner;
}

}  // namespace

void FoldingTable::addhud(const ui::View& header) {
  takeSpinnerOff();
  auto window = ui::Application::shared().keyWindow();
  if (!window) return;
  auto spinner = startedSpinner();
  spinner->setTag(ProgressHud::kTag);
  // A header top at 100.6 with a y offset of 12 puts the centre at 112.
  spinner->setCenter({look_.spinnerInHeader.x, std::floor(header.frameInWindow().y()) + look_.spinnerInHeader.y});
  window->addSubview(spinner);
  spinner_ = spinner;
}

void FoldingTable::takeSpinnerOff() {
  if (auto spinner = spinner_.lock()) spinner->removeFromSuperview();
  spinner_.reset();
}

void FoldingTable::showWaitOn(ui::View& header, int section) {
  auto spinner = waitSpinner_.lock();
  const bool waits = waiting_ == section;
  // A spinner already on this header stays or goes with the wait; one on another header moves here
  // only if this section is the one waiting.
  if (spinner && spinner->superview() == &header) {
    if (!waits) stopWaitingSpinner();
    return;
  }
  if (!waits) return;
  stopWaitingSpinner();
  auto shown = startedSpinner();
  shown->setCenter(look_.spinnerInHeader);
  header.addSubview(shown);
  waitSpinner_ = shown;
}

void FoldingTable::stopWaiting() {
  waiting_.reset();
  stopWaitingSpinner();
}

void FoldingTable::stopWaitingSpinner() {
  if (auto spinner = waitSpinner_.lock()) spinner->removeFromSuperview();
  waitSpinner_.reset();
}
