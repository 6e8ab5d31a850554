/*
 * Keeps one flat list of registrations and runs the matching handlers one after another before
 * post returns. Registrations whose owner has gone are swept out when another is added and at the
 * end of each post.
 */
#include "ui/NotificationCenter.h"

#include <algorithm>

namespace ui {

NotificationCenter& NotificationCenter::defaultCenter() {
  static NotificationCenter center;
  return center;
}

NotificationCenter::ObserverId NotificationCenter::addObserver(std::weak_ptr<const void> owner,
                                                               const std::string& name, Handler handler,
                                                               const void* object) {
  prune();
  const ObserverId id = nextId_++;
  // Read before the next line moves the weak pointer away. The bare address is only compared in
  // removeObserversOf, never followed.
  const void* address = owner.lock().get();
  observers_.push_back({id, std::move(owner), address, name, object, std::move(handler)});
  return id;
}

void NotificationCenter::removeObserver(ObserverId id) {
  std::erase_if(observers_, [id](const Observer& o) { return o.id == id; });
}

void NotificationCenter::removeObserversOf(const void* owner) {
  std::erase_if(observers_, [owner](const Observer& o) { return o.ownerAddress == owner; });
}

void NotificationCenter::prune() {
  std::erase_if(observers_, [](const Observer& o) { return o.owner.expired(); });
}

void NotificationCenter::post(const std::string& name, const void* object, const Json& userInfo) {
  const Notification notification{name, object, userInfo};
  // Handlers may add or remove observers: work on the list as it was.
  const std::vector<Observer> current = observers_;
  for (const auto& observer : current) {
    // A null object in the registration matches any sender.
    if (observer.name != name || (observer.object && observer.object != object)) continue;
    // Holding the owner keeps it alive until its handler returns.
    auto owner = observer.owner.lock();
    if (!owner) continue;
    // An earlier handler in this post may have removed this one; the live list decides.
    const bool stillRegistered = std::any_of(observers_.begin(), observers_.end(),
                                             [&](const Observer& o) { return o.id == observer.id; });
    if (stillRegistered) observer.handler(notification);
  }
  prune();
}

}  // namespace ui
