#pragma once

#include "ToneSynth.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The application's short sounds: the name and type the pages ask for, and
// how each is composed. All are written as <name>.wav, 22050 Hz mono.
class ToneCatalogue {
 public:
  static constexpr int kSampleRate = 22050;

  struct Tone {
    std::string name;
    std::string askedType;
    std::string usage;
    double length;
    std::function<void(ToneSynth&)> compose;
  };

  static std::vector<Tone> all();
  // Writes every tone and the folder's INDEX.txt; false when a file fails.
  static bool writeAll(const std::filesystem::path& folder);
};
