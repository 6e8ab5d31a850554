#pragma once

#include "ui/Image.h"

#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <string>

namespace ui {

// Pictures fetched from addresses, kept in memory (the most recently used
// ones, up to a count) and on disk in the folder "ImageCache" of the data
// folder, one PNG file per address, so that a picture loads once per
// device. A damaged or missing file is simply not there.
class ImageCache {
 public:
  static constexpr std::size_t kMemoryCapacity = 64;
  static constexpr const char* kFolderName = "ImageCache";

  static ImageCache& shared();

  // From memory, else from disk (then kept in memory); nothing when neither has it.
  std::optional<Image> imageForUrl(const std::string& url);
  std::optional<Image> memoryImageForUrl(const std::string& url) const;
  // Keeps PNG bytes fetched from the address, on disk and in memory;
  // nothing when the bytes are not a readable PNG.
  std::optional<Image> store(const std::string& url, const std::string& pngBytes);

  void clearMemory();
  // The folder under the data folder in use now, and an address's file in it.
  static std::string folder();
  static std::string fileForUrl(const std::string& url);

 private:
  void remember(const std::string& url, const Image& image);

  std::map<std::string, Image> memory_;
  std::list<std::string> recency_;  // most recent first
};

}  // namespace ui
