/*
 * Gives the events of an application's life harmless defaults, so a delegate overrides just those
 * it needs.
 */
#pragma once

#include "ui/LocalNotification.h"

#include <string>

namespace ui {

class Application;

// The object the application tells of its life.
class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;
  // Defaults to true, unlike openURL, whose default false says that the URL was not taken.
  virtual bool didFinishLaunching(Application&) { return true; }
  virtual void didBecomeActive(Application&) {}
  virtual void willResignActive(Application&) {}
  virtual void didEnterBackground(Application&) {}
  virtual void willEnterForeground(Application&) {}
  virtual void willTerminate(Application&) {}
  virtual bool openURL(Application&, const std::string& /*url*/, const std::string& /*sourceApplication*/) {
    return false;
  }
  virtual void didReceiveLocalNotification(Application&, const LocalNotification&) {}
};

}  // namespace ui
