#pragma once

#include <memory>

// A callback that calls `method` on the object while it exists and does
// nothing once it is gone, for the events of something the object owns:
//   Events{.answered = weakCallback(weakSelf(this), &Page::answered)}
template <class T, class... Args>
auto weakCallback(std::weak_ptr<T> object, void (T::*method)(Args...)) {
  return [object = std::move(object), method](Args... args) {
    if (auto strong = object.lock()) ((*strong).*method)(args...);
  };
}
