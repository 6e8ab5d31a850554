/*
 * Checks the speech settings object in two ways: one shared instance carries fixed default values,
 * and a recognition result turns into plain text. The text cases are built from the inside out,
 * keys into a candidate object and candidates into an item, and an array of items then goes to a
 * static method, so no settings instance takes part.
 */
#include "BDVRSConfig.h"
#include "voice/RecognizerClient.h"

#include <gtest/gtest.h>

namespace {

using voice::RecognitionResults;

TEST(BDVRSConfigTest, OneInstanceWithTheFixedDefaults) {
  BDVRSConfig& config = BDVRSConfig::sharedInstance();
  EXPECT_EQ(&config, &BDVRSConfig::sharedInstance());
  EXPECT_TRUE(config.resultContinuousShow());
  EXPECT_FALSE(config.playStartMusicSwitch());
  EXPECT_FALSE(config.playEndMusicSwitch());
  EXPECT_EQ(config.recognitionProperty(), 10005);
  EXPECT_EQ(config.recognitionLanguage(), 0);
  EXPECT_FALSE(config.voiceLevelMeter());
  EXPECT_TRUE(config.uiHintMusicSwitch());
  EXPECT_FALSE(config.isNeedNLU());
  // Compared with the recognizer client instead of a literal, so the two must agree; the next
  // check keeps two empty strings from passing.
  EXPECT_EQ(config.libVersion(), voice::RecognizerClient::shared().libVersion());
  EXPECT_FALSE(config.libVersion().empty());
  EXPECT_EQ(config.theme(), voice::DialogTheme::DarkRed);
}

// Starting from an explicit array keeps item({}) an empty list and a single candidate a list of
// one.
RecognitionResults item(std::initializer_list<RecognitionResults> candidates) {
  RecognitionResults list = RecognitionResults::array();
  for (const auto& candidate : candidates) list.push_back(candidate);
  return list;
}

// The keys carry the text, so each gets the dummy value 1. The "zhan", "an" case relies on the
// object keeping insertion order.
RecognitionResults candidate(std::initializer_list<const char*> keys) {
  RecognitionResults object = RecognitionResults::object();
  for (const char* key : keys) object[key] = 1;
  return object;
}

TEST(BDVRSConfigTest, InputModeResultsJoinTheFirstKeyOfEachItemsFirstCandidate) {
  struct Case {
    const char* name;
    RecognitionResults results;
    const char* text;
  };
  const Case cases[] = {
      {"three items", RecognitionResults::array({item({candidate({"a"})}), item({candidate({"b"})}), item({candidate({"c"})})}),
       "abc"},
      {"later candidates are passed over", RecognitionResults::array({item({candidate({"新"}), candidate({"心"})}),
                                                                       item({candidate({"街口"}), candidate({"接口"})})}),
       "新街口"},
      // The key listed first, not the one that sorts first.
      {"several keys", RecognitionResults::array({item({candidate({"zhan", "an"})})}), "zhan"},
      {"empty list", RecognitionResults::array(), ""},
      {"not a list", RecognitionResults("13路"), ""},
      {"odd items add nothing",
       RecognitionResults::array({"13", item({}), item({RecognitionResults("x")}), item({candidate({})}), item({candidate({"路"})})}),
       "路"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BDVRSConfig::composeInputModeResult(c.results), c.text) << c.name;
  }
}

}  // namespace
