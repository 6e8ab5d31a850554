#pragma once

#include "Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// Named notifications within the process. An observer belongs to an owner
// held weakly: once the owner is gone its handler is never called again,
// whether or not it was removed.
class NotificationCenter {
 public:
  struct Notification {
    std::string name;
    const void* object = nullptr;
    Json userInfo;
  };
  using Handler = std::function<void(const Notification&)>;
  using ObserverId = std::uint64_t;

  static NotificationCenter& defaultCenter();

  // Observes the name; with an object, only notifications posted by it.
  ObserverId addObserver(std::weak_ptr<const void> owner, const std::string& name, Handler handler,
                         const void* object = nullptr);
  void removeObserver(ObserverId id);
  // Removes every observer of the owner.
  void removeObserversOf(const void* owner);
  void post(const std::string& name, const void* object = nullptr, const Json& userInfo = nullptr);
  std::size_t observerCount() const { return observers_.size(); }

 private:
  struct Observer {
    ObserverId id;
    std::weak_ptr<const void> owner;
    const void* ownerAddress;
    std::string name;
    const void* object;
    Handler handler;
  };
  void prune();

  std::vector<Observer> observers_;
  ObserverId nextId_ = 1;
};

}  // namespace ui
