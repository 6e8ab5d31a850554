/*
 * Drives the built application from outside with line-by-line scripts that open pages, tap, check
 * titles and texts and take pictures. Each test asserts the exit code first, printing the run's
 * output when it is not 0, and then looks for the pictures in the shots folder. The second test
 * also opens the store left in the data folder, so what a page showed and what was kept on disk
 * are checked apart.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "HeadlessAppRun.h"
#include "KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// The built application, headless against bus-sim.
class AboutScriptIntegrationTest : public ::testing::Test {
 protected:
  HeadlessAppRun app_;
};

TEST_F(AboutScriptIntegrationTest, TheHomePagesQrSheetOpensBothPicturesAndScriptsOpenTheAboutPage) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "tap tag=111\n"
      "alert \"Tavelo公众号\"\n"
      "wait 1\n"
      "expect title=\"Tavelo公众号\"\n"
      "expect text=\"扫一扫上面的二维码，添加Tavelo公众号\"\n"
      "shot qr-account.png\n"
      "back\n"
      "wait 1\n"
      "tap tag=111\n"
      "alert \"二维码下载\"\n"
      "wait 1\n"
      "expect title=\"二维码下载\"\n"
      "home\n"
      "open AbuoutUs\n"
      "wait 1\n"
      "expect title=\"关于我们\"\n"
      "shot about.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app_.shots() / "qr-account.png"));
  EXPECT_TRUE(fs::exists(app_.shots() / "about.png"));
}

TEST_F(AboutScriptIntegrationTest, ScriptsOpenThePickerTheTrafficAndTheVersionPages) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open MainViewSettingController\n"
      "wait 1\n"
      "tap text=\"导乘\"\n"
      "tap text=\"周边\"\n"
      "wait 1\n"
      "shot picker.png\n"
      "back\n"
      "open LiuLiangTongJiPage\n"
      "wait 1\n"
      "expect title=\"流量统计\"\n"
      "expect text=\"当前使用流量\"\n"
      "row section=1 row=0\n"
      "alert \"还原统计数据\"\n"
      "expect text=\"0KB\"\n"
      "shot traffic.png\n"
      "back\n"
      "open BanBenXinXiPage\n"
      "wait 1\n"
      "expect title=\"版本信息\"\n"
      "shot version.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const char* shot : {"picker.png", "traffic.png", "version.png"}) EXPECT_TRUE(fs::exists(app_.shots() / shot));

  // The store is opened from the data folder after the run has returned, so these values come from
  // the file and not from the application's memory. Opening it before the run would read the state
  // without the script's changes.
  store::KeyValueStore store((app_.dataFolder() / store::KeyValueStore::kFileName).string());
  EXPECT_EQ(store.get("mainpage"), Value(Json(3)));
  EXPECT_TRUE(store.get("liuLiang_linshi")) << "the reset keeps the total it counts from";
}

}  // namespace
