/*
 * Keeps archives by key under a byte limit; `bytes_` is the sum of the archive sizes, keys not
 * counted.
 */
#include "KeyValueStoreWrites.h"

namespace store {

void KeyValueStoreWrites::sync(std::int64_t dataVersion) {
  if (dataVersion != dataVersion_) forgetAll();
  dataVersion_ = dataVersion;
}

bool KeyValueStoreWrites::holds(const std::string& key, std::string_view archive) const {
  const auto found = archives_.find(key);
  return found != archives_.end() && found->second == archive;
}

void KeyValueStoreWrites::remember(const std::string& key, std::string archive) {
  // Dropping the old archive first keeps its size from being counted twice.
  forget(key);
  if (archive.size() > kMostBytes) return;
  // With 1,000,000 bytes held, adding 100,000 would pass 1,048,576, so all go and `bytes_` ends at
  // 100,000.
  if (bytes_ + archive.size() > kMostBytes) forgetAll();
  bytes_ += archive.size();
  archives_.insert_or_assign(key, std::move(archive));
}

void KeyValueStoreWrites::forget(const std::string& key) {
  const auto found = archives_.find(key);
  if (found == archives_.end()) return;
  bytes_ -= found->second.size();
  archives_.erase(found);
}

void KeyValueStoreWrites::forgetAll() {
  archives_.clear();
  bytes_ = 0;
}

}  // namespace store
