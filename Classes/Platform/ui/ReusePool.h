#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// The views a table has given back, kept per reuse identifier until the data
// source or delegate takes one to fill again. A view without an identifier
// is never kept, and at most kLimit are kept per identifier: a source that
// never takes them must not make a table that reloads on a timer grow
// without end. `View` answers reuseIdentifier() and prepareForReuse().
template <class View>
class ReusePool {
 public:
  static constexpr std::size_t kLimit = 32;

  void give(std::shared_ptr<View> view) {
    if (view->reuseIdentifier().empty()) return;
    auto& kept = kept_[view->reuseIdentifier()];
    if (kept.size() < kLimit) kept.push_back(std::move(view));
  }

  // The view given back last under the identifier, ready to be filled; null
  // when there is none.
  std::shared_ptr<View> take(const std::string& identifier) {
    auto found = kept_.find(identifier);
    if (found == kept_.end() || found->second.empty()) return nullptr;
    auto view = std::move(found->second.back());
    found->second.pop_back();
    view->prepareForReuse();
    return view;
  }

  // A source that keeps its own views may hand out one that waits here: it
  // is in use again and must not be handed out twice.
  void forget(const std::shared_ptr<View>& view) {
    if (auto found = kept_.find(view->reuseIdentifier()); found != kept_.end()) std::erase(found->second, view);
  }

 private:
  std::map<std::string, std::vector<std::shared_ptr<View>>, std::less<>> kept_;
};

}  // namespace ui
