/*
 * Keeps one shared client, made on first use, which supplies each dialog's recognizer.
 */
#include "voice/RecognizerClient.h"

#include "voice/TypedRecognizer.h"

namespace voice {

namespace {

std::unique_ptr<RecognizerClient>& instance() {
  static std::unique_ptr<RecognizerClient> shared;
  return shared;
}

}  // namespace

RecognizerClient& RecognizerClient::shared() {
  auto& shared = instance();
  if (!shared) shared = std::make_unique<RecognizerClient>();
  return *shared;
}

// References obtained from shared() earlier are no longer valid after this.
void RecognizerClient::resetShared() { instance().reset(); }

std::unique_ptr<Recognizer> RecognizerClient::makeRecognizer() const {
  if (maker_) {
    // A maker that returns null also leads to the typed recognizer.
    if (auto recognizer = maker_()) return recognizer;
  }
  return std::make_unique<TypedRecognizer>();
}

}  // namespace voice
