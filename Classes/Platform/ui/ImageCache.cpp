/*
 * Keeps pictures by address in two layers, a bounded map in memory and PNG files named by a hash
 * of the address. A lookup tries memory, then disk, and a disk hit is promoted to memory. store
 * writes the file first and reads it back before remembering it. memory_ and recency_ hold the
 * same addresses, and remember keeps them in step.
 */
#include "ui/ImageCache.h"

#include "AtomicFile.h"

#include "DataFolder.h"
#include "ui/PngCodec.h"


#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace ui {

namespace {

// FNV-1a: a stable file name for any address, whatever bytes it holds.
std::string hashName(const std::string& text) {
  std::uint64_t hash = 1469598103934665603ull;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  // Sixteen hex digits and the terminating null.
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return name;
}

}  // namespace

ImageCache& ImageCache::shared() {
  static ImageCache cache;
  return cache;
}

std::string ImageCache::folder() {
  // Worked out on each call, so a change of data folder takes effect at once.
  return (std::filesystem::path(DataFolder::current()) / kFolderName).string();
}

std::string ImageCache::fileForUrl(const std::string& url) {
  return (std::filesystem::path(folder()) / (hashName(url) + ".png")).string();
}

std::optional<Image> ImageCache::memoryImageForUrl(const std::string& url) const {
  // A plain look: unlike imageForUrl, it does not refresh the entry's place in the recency order.
  auto found = memory_.find(url);
  if (found == memory_.end()) return std::nullopt;
  return found->second;
}

void ImageCache::remember(const std::string& url, const Image& image) {
  // Removing the address first keeps it in the list once; a duplicate would make the list longer
  // than the map and evict too early.
  recency_.remove(url);
  recency_.push_front(url);
  memory_[url] = image;
  while (recency_.size() > kMemoryCapacity) {
    // With 64 entries held, a 65th address drops the one at the back, the least recently used.
    memory_.erase(recency_.back());
    recency_.pop_back();
  }
}

std::optional<Image> ImageCache::imageForUrl(const std::string& url) {
  if (auto image = memoryImageForUrl(url)) {
    remember(url, *image);
    return image;
  }
  const std::string path = fileForUrl(url);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  Image image = Image::fromFile(path);
  if (image.isEmpty()) return std::nullopt;
  remember(url, image);
  return image;
}

std::optional<Image> ImageCache::store(const std::string& url, const std::string& pngBytes) {
  // The cheap signature check comes first, so other data creates neither folder nor file.
  if (!PngCodec::looksLikePng(pngBytes) || !DataFolder::ensureExists(folder())) return std::nullopt;
  const std::string path = fileForUrl(url);
  if (!platform::AtomicFile::write(path, pngBytes)) return std::nullopt;
  Image image = Image::fromFile(path);
  if (image.isEmpty()) {
    // Not a PNG after all: nothing damaged is kept.
    std::error_code error;
    std::filesystem::remove(path, error);
    return std::nullopt;
  }
  remember(url, image);
  return image;
}

void ImageCache::clearMemory() {
  memory_.clear();
  recency_.clear();
}

}  // namespace ui
