#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace store {

// The archives one connection of the store has written, so that writing the
// same bytes again can be skipped without asking SQLite anything but whether
// the file changed. They hold only while no other connection has committed a
// change: the store hands in the file's data version before every use, and
// a version other than the one they were written under forgets them all.
// Kept up to kMostBytes in all; beyond that it starts afresh.
class KeyValueStoreWrites {
 public:
  static constexpr std::size_t kMostBytes = 1 << 20;

  // Forgets everything when the file changed under another connection.
  void sync(std::int64_t dataVersion);
  bool holds(const std::string& key, std::string_view archive) const;
  void remember(const std::string& key, std::string archive);
  void forget(const std::string& key);
  void forgetAll();

 private:
  std::unordered_map<std::string, std::string> archives_;
  std::size_t bytes_ = 0;
  std::int64_t dataVersion_ = -1;
};

}  // namespace store
