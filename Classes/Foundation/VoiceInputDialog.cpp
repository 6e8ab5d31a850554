/*
 * Sets up a recognizer dialog from the shared configuration, gives it its delegate before starting
 * it, and reduces the results it reports to one text.
 */
#include "VoiceInputDialog.h"

#include "BDVRSConfig.h"
#include "voice/RecognizerClient.h"
#include "voice/RecognizerDialog.h"

namespace {

const ui::Point kDialogOrigin{9, 128};

}  // namespace

std::shared_ptr<voice::RecognizerDialog> VoiceInputDialog::start(std::weak_ptr<voice::RecognizerDelegate> delegate) {
  const BDVRSConfig& config = BDVRSConfig::sharedInstance();
  auto dialog = voice::RecognizerDialog::make(kDialogOrigin, config.theme());
  dialog->setDelegate(std::move(delegate));
  voice::RecognitionParameters parameters;
  parameters.nluEnabled = config.isNeedNLU();
  parameters.language = 0;
  parameters.recognitionProperty = 1;
  // The parameter is a number, so the switch is mapped by hand: on gives 1, off gives 0.
  parameters.resultShowMode = config.resultContinuousShow() ? 1 : 0;
  parameters.recordPlayTones = config.uiHintMusicSwitch();
  parameters.tipsOnStart = false;
  parameters.tipAfterSilence = false;
  parameters.helpButtonOnSilence = false;
  dialog->startWithParams(parameters);
  return dialog;
}

std::string VoiceInputDialog::recognisedText(const voice::RecognitionResults& results) {
  if (voice::RecognizerClient::shared().recognitionProperty() == voice::RecognizerClient::kInputModeProperty)
    return BDVRSConfig::composeInputModeResult(results);
  // The order matters: front() needs a non-empty array and get<std::string>() needs a text, so
  // anything else falls through to an empty string.
  if (results.is_array() && !results.empty() && results.front().is_string())
    return results.front().get<std::string>();
  return {};
}
