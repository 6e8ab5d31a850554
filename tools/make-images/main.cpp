// make-images: draws every picture and synthesises every sound the
// application ships, into <resources>/images and <resources>/sounds.

#include "ImageCatalogue.h"
#include "ImageWriter.h"
#include "ToneCatalogue.h"

#include <filesystem>
#include <iostream>
#include <set>

namespace {

// Checks all names before writing anything, so a duplicate leaves the folder untouched. Names are
// compared after fileStem, which catches different stems that lead to the same file.
bool writeImages(const std::filesystem::path& folder) {
  const ImageList images = ImageCatalogue::all();
  std::set<std::string> files;
  for (const PictureEntry& picture : images) {
    if (!files.insert(ImageWriter::fileStem(picture.stem)).second) {
      std::cerr << "make-images: the picture " << picture.stem << " is listed twice\n";
      return false;
    }
  }
  std::error_code error;
  // The error_code overload does not throw on a file system error, and a folder that already
  // exists is no error.
  std::filesystem::create_directories(folder, error);
  const ImageWriter writer(folder);
  for (const PictureEntry& picture : images) {
    if (!writer.write(picture)) return false;
  }
  std::cout << "make-images: " << images.size() << " pictures in " << folder.string() << "\n";
  // Reached only once every picture is written, so a failed picture leaves the index unwritten.
  return writer.writeIndex(images);
}

}  // namespace

// Exits with 2 for a wrong argument count and 1 when writing fails. Sounds are attempted only
// after the pictures succeed.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-images RESOURCES_DIR\n"
                 "  writes RESOURCES_DIR/images (PNG at 1x and 2x, INDEX.txt)\n"
                 "  and RESOURCES_DIR/sounds (WAV tones, INDEX.txt)\n";
    return 2;
  }
  const std::filesystem::path resources(argv[1]);
  if (!writeImages(resources / "images")) return 1;
  if (!ToneCatalogue::writeAll(resources / "sounds")) return 1;
  std::cout << "make-images: " << ToneCatalogue::all().size() << " sounds in " << (resources / "sounds").string() << "\n";
  return 0;
}
