/*
 * Hands out one random UUID text kept in a file of the data folder. current() accepts the file's
 * text only if isWellFormed() does, and otherwise makes a new one and tries to write it. Nothing
 * is held in memory, so as long as writing fails each call makes another identifier.
 */
#include "DeviceIdentifier.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>

#include "AtomicFile.h"
#include "Console.h"
#include "DataFolder.h"

namespace platform {

namespace {

constexpr std::size_t kLength = 36;
constexpr std::array<std::size_t, 4> kDashes{8, 13, 18, 23};

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text;
  // Anything longer than an identifier is not one; read no more than that.
  text.resize(kLength + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A missing file gives an empty text and an overlong one 37 characters; both fail the length
  // check in isWellFormed().
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

}  // namespace

bool DeviceIdentifier::isWellFormed(const std::string& text) {
  if (text.size() != kLength) return false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool dash = std::find(kDashes.begin(), kDashes.end(), at) != kDashes.end();
    const char c = text[at];
    // Lower-case digits are refused too, as makeNew() writes only capitals.
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

std::string DeviceIdentifier::makeNew() {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::random_device source;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string text;
  for (std::size_t at = 0; at < kLength; ++at) {
    if (std::find(kDashes.begin(), kDashes.end(), at) != kDashes.end()) {
      text += '-';
    } else if (at == 14) {
      text += '4';  // a random (version 4) UUID
    } else if (at == 19) {
      // The remainder is 0 to 3, so the digit is 8, 9, A or B: a draw of 14 leaves 2 and gives
      // index 10, an A.
      text += kDigits[8 + digit(source) % 4];  // its variant bits
    } else {
      text += kDigits[digit(source)];
    }
  }
  return text;
}

std::string DeviceIdentifier::current() {
  const std::string folder = DataFolder::current();
  const std::filesystem::path path = std::filesystem::path(folder) / kFileName;
  if (std::string kept = readFile(path); isWellFormed(kept)) return kept;
  std::string made = makeNew();
  if (!DataFolder::ensureExists(folder) || !AtomicFile::write(path.string(), made))
    Console::log("The device identifier could not be kept in " + path.string());
  return made;
}

}  // namespace platform
