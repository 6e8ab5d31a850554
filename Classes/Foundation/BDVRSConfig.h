#pragma once

#include "voice/DialogTheme.h"
#include "voice/RecognitionResults.h"

#include <cstdint>
#include <string>

// The voice-input settings that the pages hand to the voice kit's
// recognizer dialog: one instance for the run, made with fixed defaults on
// first use. It also joins the candidate lists of input mode into one text.
class BDVRSConfig {
 public:
  static BDVRSConfig& sharedInstance();
  // Puts a fresh instance in place (for tests).
  static void resetShared();

  BDVRSConfig();

  bool resultContinuousShow() const { return resultContinuousShow_; }
  void setResultContinuousShow(bool on) { resultContinuousShow_ = on; }
  bool playStartMusicSwitch() const { return playStartMusicSwitch_; }
  void setPlayStartMusicSwitch(bool on) { playStartMusicSwitch_ = on; }
  bool playEndMusicSwitch() const { return playEndMusicSwitch_; }
  void setPlayEndMusicSwitch(bool on) { playEndMusicSwitch_ = on; }
  int recognitionProperty() const { return recognitionProperty_; }
  void setRecognitionProperty(int property) { recognitionProperty_ = property; }
  std::int32_t recognitionLanguage() const { return recognitionLanguage_; }
  void setRecognitionLanguage(std::int32_t language) { recognitionLanguage_ = language; }
  bool voiceLevelMeter() const { return voiceLevelMeter_; }
  void setVoiceLevelMeter(bool on) { voiceLevelMeter_ = on; }
  bool uiHintMusicSwitch() const { return uiHintMusicSwitch_; }
  void setUiHintMusicSwitch(bool on) { uiHintMusicSwitch_ = on; }
  bool isNeedNLU() const { return isNeedNLU_; }
  void setIsNeedNLU(bool on) { isNeedNLU_ = on; }
  const std::string& libVersion() const { return libVersion_; }
  void setLibVersion(std::string version) { libVersion_ = std::move(version); }
  voice::DialogTheme theme() const { return theme_; }
  void setTheme(voice::DialogTheme theme) { theme_ = theme; }

  // The first key of the first candidate of each item, joined without a
  // separator. Items, candidates or keys that are missing add nothing.
  static std::string composeInputModeResult(const voice::RecognitionResults& results);

 private:
  bool resultContinuousShow_ = true;
  bool playStartMusicSwitch_ = false;
  bool playEndMusicSwitch_ = false;
  int recognitionProperty_ = 10005;
  std::int32_t recognitionLanguage_ = 0;
  bool voiceLevelMeter_ = false;
  bool uiHintMusicSwitch_ = true;
  bool isNeedNLU_ = false;
  std::string libVersion_;
  voice::DialogTheme theme_ = voice::DialogTheme::DarkRed;
};
