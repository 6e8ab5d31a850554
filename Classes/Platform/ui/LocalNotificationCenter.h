#pragma once

#include "ui/LocalNotification.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

class Application;

// The application's own notifications as the rider meets them: scheduled
// through the application (which hands one that fires while it is active
// to its delegate), recorded for tests and the headless runner, and shown
// when the rider comes back to the application for those that fired while
// it was in the background.
class LocalNotificationCenter {
 public:
  // The sound name that asks for the platform's default notification sound.
  static constexpr const char* kDefaultSoundName = "default";

  static LocalNotificationCenter& shared();

  void schedule(const LocalNotification& notification);
  void cancelAll();
  // Hands the notifications that fired while the application was away to
  // its delegate, oldest first, each once, as if the rider had opened the
  // application from them. Called when the application becomes active.
  void showDeliveredOnReturn(Application& application);
  void clear();

  const std::vector<LocalNotification>& posted() const { return posted_; }
  std::vector<std::string> postedBodies() const;
  bool wasPosted(const std::string& body) const;

 private:
  std::vector<LocalNotification> posted_;
  const Application* application_ = nullptr;
  std::size_t shown_ = 0;
};

}  // namespace ui
