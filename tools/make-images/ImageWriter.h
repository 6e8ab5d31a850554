#pragma once

#include "PictureEntry.h"

#include <filesystem>
#include <string>

// Renders pictures into an images folder, each as name.png (1x) and
// name@2x.png (2x), and writes the folder's INDEX.txt.
class ImageWriter {
 public:
  explicit ImageWriter(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Writes both densities; false (with a message on stderr) when a file cannot be written.
  bool write(const PictureEntry& picture) const;
  bool writeIndex(const ImageList& images) const;
  // The file stem for a name the pages use: "back.png" and "back" both give "back".
  static std::string fileStem(const std::string& name);

 private:
  bool render(const PictureEntry& picture, int scale, const std::filesystem::path& path) const;

  std::filesystem::path folder_;
};
