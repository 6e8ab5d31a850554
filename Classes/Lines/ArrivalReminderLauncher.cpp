/*
 * Lets one reminder be active at a time. Without an active record the panel opens at once;
 * otherwise a question comes first, and its yes button ends the old reminder before opening the
 * new panel.
 */
#include "ArrivalReminderLauncher.h"

#include "ArrivalAlertRecord.h"
#include "SXView.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Window.h"

void ArrivalReminderLauncher::openReminder(const std::string& routeId, const std::string& routeName,
                                           const std::string& stationId, std::weak_ptr<SXViewDelegate> delegate) {
  if (!ArrivalAlertRecord::isActive()) {
    // isActive() is also false when the key holds something other than an object, so clearing
    // removes such a leftover.
    ArrivalAlertRecord::clear();
    showStationAlert(routeId, routeName, stationId, delegate);
    return;
  }
  auto question = ui::AlertView::make(kQuestionTitle, kQuestionText, {}, "");
  // The texts are captured by value because the button is pressed after this method has returned,
  // when the caller's references may be gone.
  question->addButton("是", [routeId, routeName, stationId, delegate] {
    endActiveReminder();
    showStationAlert(routeId, routeName, stationId, delegate);
  });
  question->addButton("取消");
  question->show();
}

std::shared_ptr<SXView> ArrivalReminderLauncher::showStationAlert(const std::string& routeId,
                                                                  const std::string& routeName,
                                                                  const std::string& stationId,
                                                                  std::weak_ptr<SXViewDelegate> delegate) {
  auto window = ui::Application::shared().keyWindow();
  if (!window) return nullptr;
  // Older panels are done by now (the active one was ended by the question);
  // one that still rings its tone is silenced, so that the only panel on
  // the window is the one the rider is setting.
  while (auto older = SXView::onWindow(*window)) older->dismiss();
  auto panel = SXView::initWithFrame({0, 0, ui::Window::kScreenWidth, window->frame().height()});
  panel->setDelegate(std::move(delegate));
  panel->setTag(SXView::kTag);
  panel->setRouteID(routeId);
  panel->setRouteName(routeName);
  panel->setStationID(stationId);
  window->addSubview(panel);
  return panel;
}

void ArrivalReminderLauncher::endActiveReminder() {
  if (auto window = ui::Application::shared().keyWindow()) {
    if (auto panel = SXView::onWindow(*window)) panel->dismiss();
  }
  // Cleared even when no window or panel was found, so the stored record does not outlive the
  // reminder.
  ArrivalAlertRecord::clear();
}
