/*
 * Holds the single settings object, made when first asked for, and turns the recognizer's nested
 * candidate lists into one text.
 */
#include "BDVRSConfig.h"

#include "voice/RecognizerClient.h"

#include <memory>

namespace {

std::unique_ptr<BDVRSConfig>& instance() {
  static std::unique_ptr<BDVRSConfig> shared;
  return shared;
}

}  // namespace

BDVRSConfig& BDVRSConfig::sharedInstance() {
  auto& shared = instance();
  if (!shared) shared = std::make_unique<BDVRSConfig>();
  return *shared;
}

// References obtained earlier from sharedInstance are invalid after this; the next call builds a
// new object with the defaults.
void BDVRSConfig::resetShared() { instance().reset(); }

BDVRSConfig::BDVRSConfig() : libVersion_(voice::RecognizerClient::shared().libVersion()) {}

// For example, [[{"bus": 1}, {"boss": 1}], [], [{"12": 1}]] gives "bus12".
std::string BDVRSConfig::composeInputModeResult(const voice::RecognitionResults& results) {
  std::string text;
  if (!results.is_array()) return text;
  for (const auto& item : results) {
    if (!item.is_array() || item.empty()) continue;
    const auto& candidate = item.front();
    if (!candidate.is_object() || candidate.empty()) continue;
    text += candidate.begin().key();
  }
  return text;
}
