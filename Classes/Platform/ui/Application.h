#pragma once

#include "ui/ApplicationDelegate.h"
#include "ui/LocalNotification.h"
#include "ui/ToastRecord.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Window;

// The running application: its delegate and key window, the icon badge,
// the idle timer, local notifications, background tasks and URLs. One
// shared instance; tests start each case with a fresh one.
class Application {
 public:
  enum class State { NotRunning, Active, Inactive, Background };
  using BackgroundTaskId = std::uint64_t;
  static constexpr BackgroundTaskId kInvalidBackgroundTask = 0;
  // How long the system lets a background task run before it expires.
  static constexpr double kBackgroundTimeAllowed = 180;

  static Application& shared();
  // Replaces the shared application by a fresh one (for tests).
  static void resetShared();

  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Starts the application with the delegate: finished launching, then active.
  void launch(std::shared_ptr<ApplicationDelegate> delegate);
  const std::shared_ptr<ApplicationDelegate>& delegate() const { return delegate_; }
  State state() const { return state_; }
  void enterBackground();
  void enterForeground();
  void terminate();

  // Ends the process at the rider's request, with this exit status, through
  // the exit hook. The default hook (defaultExit) keeps nothing waiting in a
  // buffer and leaves at once; tests put one of their own in its place.
  using ExitHook = std::function<void(int status)>;
  void exitProcess(int status);
  void setExitHook(ExitHook hook) { exitHook_ = std::move(hook); }
  // Writes out what the standard streams and open files still buffer,
  // closes the store (its log is folded into the database file), and ends
  // the process without running destructors or exit handlers: the pages
  // are left as they are, mid-call.
  [[noreturn]] static void defaultExit(int status);

  const std::shared_ptr<Window>& keyWindow() const { return keyWindow_; }
  void setKeyWindow(std::shared_ptr<Window> window) { keyWindow_ = std::move(window); }

  int applicationIconBadgeNumber() const { return badge_; }
  void setApplicationIconBadgeNumber(int badge) { badge_ = badge; }
  bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
  void setIdleTimerDisabled(bool disabled) { idleTimerDisabled_ = disabled; }
  unsigned registeredNotificationTypes() const { return notificationTypes_; }
  void registerUserNotificationTypes(unsigned types) { notificationTypes_ = types; }

  // Local notifications: delivered to the delegate when they fire while the
  // application is active; kept in the delivered list when it is not.
  void scheduleLocalNotification(const LocalNotification& notification);
  void presentLocalNotificationNow(const LocalNotification& notification);
  std::vector<LocalNotification> scheduledLocalNotifications() const;
  void cancelAllLocalNotifications();
  const std::vector<LocalNotification>& deliveredNotifications() const { return delivered_; }
  // The rider opens the application from a delivered notification.
  void openFromNotification(const LocalNotification& notification);

  BackgroundTaskId beginBackgroundTask(std::function<void()> expirationHandler);
  void endBackgroundTask(BackgroundTaskId id);
  std::size_t runningBackgroundTasks() const { return tasks_.size(); }

  // URLs: openURL asks the system to open one (kept in a list here);
  // handleOpenURL hands one in from another application.
  bool openURL(const std::string& url);
  const std::vector<std::string>& openedURLs() const { return openedURLs_; }
  bool handleOpenURL(const std::string& url, const std::string& sourceApplication = {});

  // Toasts report themselves here, so that tests and scripts can see them.
  void recordToast(const std::string& text);
  const std::vector<ToastRecord>& toasts() const { return toasts_; }

 private:
  struct Scheduled {
    LocalNotification notification;
    std::uint64_t callId;
  };
  void deliver(const LocalNotification& notification);

  std::shared_ptr<ApplicationDelegate> delegate_;
  std::shared_ptr<Window> keyWindow_;
  State state_ = State::NotRunning;
  int badge_ = 0;
  bool idleTimerDisabled_ = false;
  unsigned notificationTypes_ = 0;
  std::map<std::uint64_t, Scheduled> scheduled_;
  std::uint64_t nextNotification_ = 1;
  std::vector<LocalNotification> delivered_;
  std::map<BackgroundTaskId, std::uint64_t> tasks_;
  BackgroundTaskId nextTask_ = 1;
  std::vector<std::string> openedURLs_;
  std::vector<ToastRecord> toasts_;
  ExitHook exitHook_ = &Application::defaultExit;
  // Tells delayed calls whether this application still exists.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui
