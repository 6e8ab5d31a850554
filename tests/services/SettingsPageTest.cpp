/*
 * Works the settings page by taps and sheets and checks each choice in three places: on the page,
 * in the store under its key, and through the classes that read it for other pages. Values a test
 * wants shown are stored before open(), because the page is built from them; choices made on the
 * page are stored at once. Controls are found by their tags.
 */
#include <gtest/gtest.h>

#include "ArrivalReminderChoices.h"
#include "ArrivalReminderSettings.h"
#include "FeedbackFixture.h"
#include "MapDataSection.h"
#include "NewsTicker.h"
#include "PublicMethod.h"
#include "RealtimeRefreshInterval.h"
#include "settings.h"
#include "sound/SoundLog.h"
#include "sound/SoundResources.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"

namespace {

class SettingsPageTest : public FeedbackFixture {
 protected:
  // The tones are taken from the source tree. The sound log is shared by the whole process, so it
  // is emptied here; otherwise sounds of an earlier test would spoil the counts.
  SettingsPageTest() {
    sound::SoundResources::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/sounds");
    sound::SoundLog::shared().clear();
  }

  // Builds a new page on each call and keeps it in page, which the helpers below read without a
  // check, so it must come before them.
  void open() {
    page = std::make_shared<settings>();
    navigation->pushViewController(page, false);
    advance(0.5);
  }

  // Null for an unknown tag or a view that is not a button; title() and checked() use the result
  // unchecked.
  std::shared_ptr<ui::Button> control(int tag) const {
    return std::dynamic_pointer_cast<ui::Button>(page->scrollView()->viewWithTag(tag));
  }
  std::string title(int tag) const { return control(tag)->title(); }
  bool checked(int tag) const { return control(tag)->image().name() == "check_true.png"; }

  // Opens the value button's sheet and presses one of its buttons.
  void choose(int buttonTag, const std::string& choice) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
    // checks still run afterwards.
    ASSERT_TRUE(driver.tapTag(buttonTag)) << driver.lastError();
    ASSERT_TRUE(driver.pressAlertButton(choice)) << driver.lastError();
    advance(0.5);
  }

  // Gives the value as JSON text, which tells its type as well: the text 1 comes back with its
  // quotes, the number 5 without. A key that was never written gives "nothing".
  static std::string stored(const std::string& key) {
    const Value value = PublicMethod::getObjectForKey(key);
    return value ? value->dump() : "nothing";
  }

  std::shared_ptr<settings> page;
};

TEST_F(SettingsPageTest, AFreshInstallShowsTheDefaults) {
  open();
  EXPECT_EQ(topPage(), page);
  EXPECT_FALSE(checked(settings::kSoundTag));
  EXPECT_TRUE(checked(settings::kVibrationTag));
  EXPECT_TRUE(checked(settings::kNewsBarTag));
  EXPECT_EQ(title(settings::kToneTag), "系统默认铃声");
  EXPECT_EQ(title(settings::kRefreshTag), "10秒");
  EXPECT_EQ(title(settings::kRadiusTag), "1000米");
  EXPECT_TRUE(driver.isTextShown("到站提醒设置"));
  EXPECT_TRUE(driver.isTextShown("显示资讯信息"));
  // Before any map data is loaded, downloading is the only one of the four map buttons on offer.
  EXPECT_FALSE(control(MapDataSection::kDownloadTag)->isHidden());
  for (int tag : {MapDataSection::kPauseTag, MapDataSection::kContinueTag, MapDataSection::kClearTag}) {
    EXPECT_TRUE(control(tag)->isHidden()) << tag;
  }
}

// The settings are kept in different forms: "1" and "0" as text for sound and vibration, numbers
// for interval and radius, and a flag for the news bar that means hide, so true leaves its box
// unticked.
TEST_F(SettingsPageTest, StoredValuesAreShownAsTheyWereChosen) {
  PublicMethod::setObject(Json("1"), "isVoiceOP");
  PublicMethod::setObject(Json("0"), "isShockOP");
  PublicMethod::setObject(Json("sms-received3"), "VoiceFile");
  PublicMethod::setSetData("RefreshInterval", Json(0));
  PublicMethod::setSetData("set_faiwei", Json(2500));
  NewsTicker::setHideNewsBar(true);
  open();
  EXPECT_TRUE(checked(settings::kSoundTag));
  EXPECT_FALSE(checked(settings::kVibrationTag));
  EXPECT_FALSE(checked(settings::kNewsBarTag));
  EXPECT_EQ(title(settings::kToneTag), "玻璃铃声");
  EXPECT_EQ(title(settings::kRefreshTag), "10秒");  // 0 is shown as the default
  EXPECT_EQ(title(settings::kRadiusTag), "2500米");
}

TEST_F(SettingsPageTest, AToneTheSettingsNeverWriteStillShowsATitle) {
  PublicMethod::setObject(Json("sms-received99"), "VoiceFile");
  open();
  EXPECT_EQ(title(settings::kToneTag), "三全音铃声");  // what the reminder plays for it
}

TEST_F(SettingsPageTest, CheckBoxesFlipAndStoreAtOnce) {
  open();
  ASSERT_TRUE(driver.tapTag(settings::kSoundTag));
  EXPECT_EQ(stored("isVoiceOP"), "\"1\"");
  EXPECT_TRUE(checked(settings::kSoundTag));
  ASSERT_TRUE(driver.tapTag(settings::kVibrationTag));
  EXPECT_EQ(stored("isShockOP"), "\"0\"");
  EXPECT_FALSE(checked(settings::kVibrationTag));
  // Switches sound off again, so that both are off when the reminder's mode is read below.
  ASSERT_TRUE(driver.tapTag(settings::kSoundTag));
  EXPECT_EQ(stored("isVoiceOP"), "\"0\"");
  // The reminder reads them: vibration off and sound off leave the message only.
  EXPECT_EQ(ArrivalReminderSettings::initialMode(), "消息提醒");
  // The box starts ticked and the stored flag is its opposite, so unticking it stores true.
  ASSERT_TRUE(driver.tapTag(settings::kNewsBarTag));
  EXPECT_EQ(stored("IsHideNewsBar"), "true");
  EXPECT_TRUE(NewsTicker::getHideNewsBar());
}

// The text on the sheet and the title the button then gets are separate fields because they can
// differ: 系统默认 becomes 系统默认铃声, and a radius gets two trailing blanks. The stored value is in the
// form stored() gives.
struct SheetCase {
  int buttonTag;
  std::string choice;
  std::string key;
  std::string storedValue;
  std::string buttonTitle;
};

TEST_F(SettingsPageTest, EachSheetStoresItsChoiceAndRetitlesItsButton) {
  const std::vector<SheetCase> cases{
      {settings::kRefreshTag, "5秒", "RefreshInterval", "5", "5秒"},
      {settings::kRefreshTag, "30秒", "RefreshInterval", "30", "30秒"},
      {settings::kRadiusTag, "500米", "set_faiwei", "500", "500米  "},
      {settings::kRadiusTag, "100米", "set_faiwei", "100", "100米  "},
      {settings::kToneTag, "铃声", "VoiceFile", "\"sms-received5\"", "铃声"},
      {settings::kToneTag, "系统默认", "VoiceFile", "\"\"", "系统默认铃声"},
  };
  // One page serves all the cases, so the second choice on a sheet also proves that it replaces
  // the first.
  open();
  for (const SheetCase& sheet : cases) {
    choose(sheet.buttonTag, sheet.choice);
    EXPECT_EQ(stored(sheet.key), sheet.storedValue) << sheet.choice;
    EXPECT_EQ(title(sheet.buttonTag), sheet.buttonTitle) << sheet.choice;
  }
}

TEST_F(SettingsPageTest, TheReadersOfTheOtherPagesSeeTheChoices) {
  open();
  choose(settings::kRefreshTag, "15秒");
  EXPECT_EQ(RealtimeRefreshInterval::seconds(), 15);
  choose(settings::kToneTag, "圆号");
  EXPECT_EQ(ArrivalReminderSettings::toneName(), "alert4");
  // Both taps are needed: sound starts off and vibration on, so one tap each leaves sound alone.
  ASSERT_TRUE(driver.tapTag(settings::kSoundTag));
  ASSERT_TRUE(driver.tapTag(settings::kVibrationTag));
  EXPECT_EQ(ArrivalReminderSettings::initialMode(), "声音");
}

// One loop means one repeat after the first playing, hence twice. The sound played has another
// name than the one stored: this choice stores sms-received5 and plays alert5. A count of 1 also
// shows that opening the page plays nothing.
TEST_F(SettingsPageTest, ChoosingAToneSoundsItTwiceAtHalfVolume) {
  open();
  choose(settings::kToneTag, "铃声");
  ASSERT_EQ(sound::SoundLog::shared().playedSounds().size(), 1u);
  const auto& played = sound::SoundLog::shared().playedSounds().front();
  EXPECT_EQ(played.name, "alert5");
  EXPECT_DOUBLE_EQ(played.volume, 0.5);
  EXPECT_EQ(played.numberOfLoops, 1);
  choose(settings::kToneTag, "系统默认");
  EXPECT_EQ(sound::SoundLog::shared().playedSounds().back().name, "shengyin");
}

// Cancelling must not even write the defaults the page is showing: the keys stay absent, and no
// tone is sounded.
TEST_F(SettingsPageTest, CancellingASheetChangesNothing) {
  open();
  for (int tag : {settings::kToneTag, settings::kRefreshTag, settings::kRadiusTag}) choose(tag, "取消");
  for (const char* key : {"VoiceFile", "RefreshInterval", "set_faiwei"}) EXPECT_EQ(stored(key), "nothing") << key;
  EXPECT_EQ(title(settings::kToneTag), "系统默认铃声");
  EXPECT_EQ(title(settings::kRefreshTag), "10秒");
  EXPECT_EQ(title(settings::kRadiusTag), "1000米");
  EXPECT_TRUE(sound::SoundLog::shared().playedSounds().empty());
}

// The blanks belong to the title set right after a choice. The second open() builds a new page,
// whose title comes from the stored number 500.
TEST_F(SettingsPageTest, AReopenedPageShowsTheRadiusWithoutTrailingBlanks) {
  open();
  choose(settings::kRadiusTag, "500米");
  EXPECT_EQ(title(settings::kRadiusTag), "500米  ");
  ASSERT_TRUE(driver.goBack());
  advance(1);
  open();
  EXPECT_EQ(title(settings::kRadiusTag), "500米");
}

}  // namespace
