#include "ui/Application.h"

#include "Console.h"
#include "KeyValueStore.h"
#include "RunLoop.h"
#include "ui/Window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace ui {

namespace {

std::unique_ptr<Application>& sharedSlot() {
  // The application holds the pages, and with them timers, delayed calls and
  // players that reach the main loop when they are destroyed: the loop must
  // be made first so that it is destroyed last (statics die in reverse order).
  platform::RunLoop::main();
  static std::unique_ptr<Application> application;
  return application;
}

}  // namespace

Application& Application::shared() {
  auto& slot = sharedSlot();
  if (!slot) slot = std::make_unique<Application>();
  return *slot;
}

void Application::resetShared() { sharedSlot() = std::make_unique<Application>(); }

Application::Application() = default;

// Delayed calls of a destroyed application find alive_ gone and do nothing;
// they are not cancelled here since the loop they were put on may be gone too.
Application::~Application() = default;

void Application::launch(std::shared_ptr<ApplicationDelegate> delegate) {
  delegate_ = std::move(delegate);
  state_ = State::Inactive;
  if (delegate_) delegate_->didFinishLaunching(*this);
  state_ = State::Active;
  if (delegate_) delegate_->didBecomeActive(*this);
}

void Application::enterBackground() {
  if (state_ != State::Active) return;
  state_ = State::Inactive;
  if (delegate_) delegate_->willResignActive(*this);
  state_ = State::Background;
  if (delegate_) delegate_->didEnterBackground(*this);
}

void Application::enterForeground() {
  if (state_ != State::Background) return;
  state_ = State::Inactive;
  if (delegate_) delegate_->willEnterForeground(*this);
  state_ = State::Active;
  if (delegate_) delegate_->didBecomeActive(*this);
}

void Application::terminate() {
  if (delegate_) delegate_->willTerminate(*this);
  state_ = State::NotRunning;
}

void Application::exitProcess(int status) {
  auto hook = exitHook_;
  if (hook) hook(status);
}

void Application::defaultExit(int status) {
  platform::Console::log("the application ends at the rider's request, status " + std::to_string(status));
  std::cout.flush();
  std::clog.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // Every write was committed when it was made; closing the only
  // connection folds the write-ahead log into the database file.
  store::KeyValueStore::setShared(nullptr);
  std::_Exit(status);
}

void Application::scheduleLocalNotification(const LocalNotification& notification) {
  auto& loop = platform::RunLoop::main();
  const std::uint64_t id = nextNotification_++;
  std::weak_ptr<bool> alive = alive_;
  const auto callId = loop.after(notification.fireDate - loop.now(), [this, alive, id] {
    if (alive.expired()) return;
    auto found = scheduled_.find(id);
    if (found == scheduled_.end()) return;
    const LocalNotification due = found->second.notification;
    scheduled_.erase(found);
    deliver(due);
  });
  scheduled_[id] = {notification, callId};
}

void Application::presentLocalNotificationNow(const LocalNotification& notification) { deliver(notification); }

std::vector<LocalNotification> Application::scheduledLocalNotifications() const {
  std::vector<LocalNotification> pending;
  for (const auto& [id, scheduled] : scheduled_) pending.push_back(scheduled.notification);
  return pending;
}

void Application::cancelAllLocalNotifications() {
  auto& loop = platform::RunLoop::main();
  for (auto& [id, scheduled] : scheduled_) loop.cancelCall(scheduled.callId);
  scheduled_.clear();
}

void Application::deliver(const LocalNotification& notification) {
  if (notification.applicationIconBadgeNumber > 0) badge_ = notification.applicationIconBadgeNumber;
  if (state_ == State::Active) {
    if (delegate_) delegate_->didReceiveLocalNotification(*this, notification);
    return;
  }
  delivered_.push_back(notification);
}

void Application::openFromNotification(const LocalNotification& notification) {
  enterForeground();
  if (delegate_) delegate_->didReceiveLocalNotification(*this, notification);
}

Application::BackgroundTaskId Application::beginBackgroundTask(std::function<void()> expirationHandler) {
  const BackgroundTaskId id = nextTask_++;
  std::weak_ptr<bool> alive = alive_;
  tasks_[id] = platform::RunLoop::main().after(kBackgroundTimeAllowed, [this, alive, id, expirationHandler] {
    if (alive.expired() || !tasks_.count(id)) return;
    if (expirationHandler) expirationHandler();
    // A handler that forgot to end its task: the system ends it anyway.
    tasks_.erase(id);
  });
  return id;
}

void Application::endBackgroundTask(BackgroundTaskId id) {
  auto found = tasks_.find(id);
  if (found == tasks_.end()) return;
  platform::RunLoop::main().cancelCall(found->second);
  tasks_.erase(found);
}

bool Application::openURL(const std::string& url) {
  if (url.empty()) return false;
  openedURLs_.push_back(url);
  return true;
}

bool Application::handleOpenURL(const std::string& url, const std::string& sourceApplication) {
  return delegate_ ? delegate_->openURL(*this, url, sourceApplication) : false;
}

void Application::recordToast(const std::string& text) {
  toasts_.push_back({text, platform::RunLoop::main().now()});
}

}  // namespace ui
