/*
 * Passes notifications on to the application and keeps its own record of what was scheduled. On
 * return to the foreground it walks the application's delivered list from shown_, the count
 * already handed over, so that a later call carries on where the last one stopped.
 */
#include "ui/LocalNotificationCenter.h"

#include "ui/Application.h"

#include <algorithm>

namespace ui {

LocalNotificationCenter& LocalNotificationCenter::shared() {
  static LocalNotificationCenter center;
  return center;
}

void LocalNotificationCenter::schedule(const LocalNotification& notification) {
  posted_.push_back(notification);
  Application::shared().scheduleLocalNotification(notification);
}

// Cancelling leaves posted_ as it is: the record tells what was scheduled, not what is still due.
void LocalNotificationCenter::cancelAll() { Application::shared().cancelAllLocalNotifications(); }

void LocalNotificationCenter::showDeliveredOnReturn(Application& application) {
  // A fresh application (tests start each case with one) has shown nothing.
  if (application_ != &application) {
    application_ = &application;
    shown_ = 0;
  }
  // shown_ has not moved yet, so whatever is waiting stays waiting for the next active call.
  if (application.state() != Application::State::Active) return;
  while (shown_ < application.deliveredNotifications().size()) {
    // The count goes up before the delegate runs, so a nested call does not hand over the same
    // notification again.
    const LocalNotification notification = application.deliveredNotifications()[shown_++];
    if (application.delegate()) application.delegate()->didReceiveLocalNotification(application, notification);
  }
}

void LocalNotificationCenter::clear() {
  posted_.clear();
  application_ = nullptr;
  shown_ = 0;
}

std::vector<std::string> LocalNotificationCenter::postedBodies() const {
  std::vector<std::string> bodies;
  for (const auto& notification : posted_) bodies.push_back(notification.alertBody);
  return bodies;
}

bool LocalNotificationCenter::wasPosted(const std::string& body) const {
  return std::any_of(posted_.begin(), posted_.end(),
                     [&](const LocalNotification& notification) { return notification.alertBody == body; });
}

}  // namespace ui
