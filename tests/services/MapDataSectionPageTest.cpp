/*
 * Tests the offline map section of the settings page, which fetches two files, base.pvf and then
 * jiangsu.pvf. Its state comes from the files in its folder and the stored MapDataRecord, and it
 * shows as the one visible button: download, continue, pause or clear. Tests lay out files and
 * record first, then open the page, tap, and play the server through the fake transport step by
 * step: respond, send, end, or serve for a whole reply. Opening the page a second time checks what
 * the disk alone leads to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DownMapViewController.h"
#include "FakeDownloadTransport.h"
#include "FeedbackFixture.h"
#include "FileDownloader.h"
#include "MapDataRecord.h"
#include "MapDataSection.h"
#include "map/MapDataFileWriter.h"
#include "settings.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/ProgressView.h"
#include "ui/ScrollView.h"

namespace fs = std::filesystem;

namespace {

class MapDataSectionPageTest : public FeedbackFixture {
 protected:
  // The downloader is shared by the whole process, so each test installs its own transport here,
  // before a page can ask for anything.
  MapDataSectionPageTest() : files(std::make_shared<FakeDownloadTransport>()) {
    net::FileDownloader::shared().setTransport(files);
  }

  void open() {
    // A new page at each call, so nothing carries over from an earlier one except the folder and
    // the record.
    page = std::make_shared<settings>();
    navigation->pushViewController(page, false);
    advance(0.5);
  }

  static void writeFile(const std::string& name, const std::string& bytes) {
    fs::create_directories(MapDataSection::folder());
    // Opening the stream empties an existing file. Writing "" therefore leaves an empty file,
    // which many tests use as a first download that was begun but has no bytes yet.
    std::ofstream(fs::path(MapDataSection::folder()) / name, std::ios::binary) << bytes;
  }
  static std::string readFile(const std::string& name) {
    // A missing file reads as an empty string, so comparing with "" cannot tell it from an empty
    // one.
    std::ifstream in(fs::path(MapDataSection::folder()) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool exists(const std::string& name) { return fs::exists(fs::path(MapDataSection::folder()) / name); }

  // The one button of the section that shows.
  int shownButton() const {
    // Zero means that no button shows. If two show, the expectation fails and the tag of the later
    // one is returned.
    int shown = 0;
    for (const auto& button : page->mapData()->buttons()) {
      if (!button->isHidden()) {
        EXPECT_EQ(shown, 0) << "two buttons show";
        shown = button->tag();
      }
    }
    return shown;
  }
  bool tap(int tag) { return driver.tapTag(tag); }

  std::vector<std::string> labels() const {
    const auto& section = *page->mapData();
    // By position: 0 is the size text, 1 the status text, 2 the percentage.
    return {section.currentSizeLabel()->text(), section.totalSizeLabel()->text(), section.progressLabel()->text()};
  }
  bool progressAreaHidden() const { return page->mapData()->progressView()->isHidden(); }

  void storeRecord(const std::string& fraction, const std::string& url) const {
    // The percentage text is fixed at 33% whatever the fraction says. A label still reading 33%
    // later thus shows that no progress report has been applied.
    MapDataRecord{"1.00M/3.00M", "正在下载(1/2)...", "33%", fraction, url}.save();
  }

  const std::string kBaseUrl = std::string(kServer) + "base.pvf";
  const std::string kSecondUrl = std::string(kServer) + "jiangsu.pvf";
  // Map data files of 3000 and 2000 bytes: one section after the 32 bytes of
  // header.
  const std::string base = bussim::MapDataFileWriter::write({std::string(2968, 'b')});
  // The two files differ in length and in filler, so one stored in place of the other would not
  // compare equal.
  const std::string second = bussim::MapDataFileWriter::write({std::string(1968, 'j')});
  // 28 bytes, less than the 32 a map file needs for its header alone, so it cannot pass as one.
  const std::string garbage = std::string("<<garbage>>\x01\x02{\"RouteList\":[{", 28);
  std::shared_ptr<FakeDownloadTransport> files;
  std::shared_ptr<settings> page;
};

TEST_F(MapDataSectionPageTest, AFreshInstallOffersThePackageListAndFetchesNothing) {
  open();
  EXPECT_EQ(shownButton(), MapDataSection::kDownloadTag);
  EXPECT_TRUE(progressAreaHidden());
  // The test has written nothing, yet the folder has to be there once the page is open.
  EXPECT_TRUE(fs::is_directory(MapDataSection::folder()));
  ASSERT_TRUE(tap(MapDataSection::kDownloadTag));
  advance(1);
  EXPECT_NE(std::dynamic_pointer_cast<DownMapViewController>(topPage()), nullptr);
  // This button leads to the package list and starts no download by itself.
  EXPECT_TRUE(files->started().empty());
}

TEST_F(MapDataSectionPageTest, APausedFirstFileContinuesFromItsSavedProgress) {
  // The file holds 1000 of 3000 bytes while the record says 0.4, which would be 1200. The two
  // differ so that the source of the request's offset can be told: it is the file's length.
  writeFile("base.pvf", base.substr(0, 1000));
  storeRecord("0.400000", kBaseUrl);
  open();
  EXPECT_EQ(shownButton(), MapDataSection::kContinueTag);
  EXPECT_EQ(labels(), (std::vector<std::string>{"1.00M/3.00M", "正在下载(1/2)...", "33%"}));
  EXPECT_NEAR(page->mapData()->progressView()->progress(), 0.4, 0.001);

  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  EXPECT_EQ(shownButton(), MapDataSection::kPauseTag);
  ASSERT_EQ(files->started().size(), 1u);
  EXPECT_EQ(files->started()[0].url, kBaseUrl);
  EXPECT_EQ(files->started()[0].offset, 1000u);
  files->respond(206, 1000, base.size());
  EXPECT_EQ(labels()[1], "正在下载(1/2)...");

  // A report below the saved fraction changes nothing.
  files->send(base.substr(1000, 100));
  EXPECT_EQ(labels()[0], "1.00M/3.00M");
  // The first report came to 1100 of 3000, about 0.37 and below the saved 0.4. This one reaches
  // 1500 of 3000, so labels and record move to one half.
  files->send(base.substr(1100, 400));
  EXPECT_EQ(labels()[2], "50%");
  EXPECT_EQ(MapDataRecord::load()->fraction, "0.500000");
  EXPECT_EQ(MapDataRecord::load()->url, kBaseUrl);
}

TEST_F(MapDataSectionPageTest, AReportBelowTheSavedFractionLeavesEverythingAsItWas) {
  writeFile("base.pvf", base.substr(0, 10));
  storeRecord("0.900000", kBaseUrl);
  open();
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  files->respond(200, 0, base.size());  // the server starts over
  // 300 of 3000 is 0.1, far below the saved 0.9, so labels, record and bar all keep the old
  // values.
  files->send(base.substr(0, 300));
  EXPECT_EQ(labels()[2], "33%");
  EXPECT_EQ(MapDataRecord::load()->fraction, "0.900000");
  EXPECT_NEAR(page->mapData()->progressView()->progress(), 0.9, 0.001);
}

TEST_F(MapDataSectionPageTest, BothFilesArriveOneAfterTheOtherAndCanBeCleared) {
  // An empty first file is enough for the section to offer continuing, even without a record.
  writeFile("base.pvf", "");
  open();
  EXPECT_EQ(shownButton(), MapDataSection::kContinueTag);
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  files->serve(base);
  // The record goes with the first file. Reports below a saved fraction are ignored, so one left
  // behind could hold back the second file's early progress.
  EXPECT_FALSE(MapDataRecord::load().has_value());
  // The second request follows by itself, without another tap.
  ASSERT_EQ(files->started().size(), 2u);
  EXPECT_EQ(files->started()[1].url, kSecondUrl);
  EXPECT_EQ(labels()[1], "正在下载(2/2)...");
  EXPECT_EQ(shownButton(), MapDataSection::kPauseTag);

  files->serve(second);
  EXPECT_EQ(shownButton(), MapDataSection::kClearTag);
  EXPECT_TRUE(progressAreaHidden());
  EXPECT_EQ(labels(), (std::vector<std::string>{"0M", "0M", "0%"}));
  // With both files in place the path points at the first file again, ready for a download after
  // clearing.
  EXPECT_EQ(page->mapData()->downloadPath(), kBaseUrl);
  EXPECT_EQ(readFile("jiangsu.pvf"), second);

  ASSERT_TRUE(tap(MapDataSection::kClearTag));
  EXPECT_FALSE(exists("base.pvf"));
  EXPECT_FALSE(exists("jiangsu.pvf"));
  EXPECT_EQ(shownButton(), MapDataSection::kDownloadTag);
  EXPECT_TRUE(toasted("离线地图删除成功"));
}

TEST_F(MapDataSectionPageTest, BothWholeFilesOpenAsComplete) {
  writeFile("base.pvf", "");
  open();
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  files->serve(base);
  files->serve(second);
  ASSERT_TRUE(driver.goBack());
  advance(1);
  // The new page has no download behind it and no record, so completeness has to be recognised
  // from the two files.
  open();
  EXPECT_EQ(shownButton(), MapDataSection::kClearTag);
}

TEST_F(MapDataSectionPageTest, APartialSecondFileIsNeverTakenForComplete) {
  writeFile("base.pvf", "");
  open();
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  files->serve(base);
  files->respond(200, 0, second.size());  // the page is left before the first progress report
  // Leaving the page stops the running download.
  ASSERT_TRUE(driver.goBack());
  advance(1);
  EXPECT_FALSE(files->isRunning());
  open();
  EXPECT_EQ(shownButton(), MapDataSection::kContinueTag);
  // The first file is whole, so continuing is about the second. The labels are empty because no
  // report was stored for it.
  EXPECT_EQ(page->mapData()->downloadPath(), kSecondUrl);
  EXPECT_EQ(labels(), (std::vector<std::string>{"", "", ""}));
  // Continuing between the files sets no status text.
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  EXPECT_EQ(files->started().back().url, kSecondUrl);
  files->respond(200, 0, second.size());
  EXPECT_EQ(labels()[1], "");
}

TEST_F(MapDataSectionPageTest, AWholeFirstFileIsFollowedByTheSecond) {
  writeFile("base.pvf", base);
  open();
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  // A whole first file is not asked for again, and the second begins at its start.
  EXPECT_EQ(files->started().back().url, kSecondUrl);
  EXPECT_EQ(files->started().back().offset, 0u);
}

TEST_F(MapDataSectionPageTest, MoreThanTwoEntriesCountAsNoFiles) {
  writeFile("base.pvf", "x");
  writeFile("jiangsu.pvf", "y");
  // The third entry alone changes the outcome: both map files are present, but the section treats
  // the folder as holding none and drops the record.
  writeFile("other", "z");
  storeRecord("0.5", kBaseUrl);
  open();
  EXPECT_EQ(shownButton(), MapDataSection::kDownloadTag);
  EXPECT_FALSE(MapDataRecord::load().has_value());
}

TEST_F(MapDataSectionPageTest, LeavingDuringADownloadKeepsThePartialFileAndItsProgress) {
  writeFile("base.pvf", "");
  open();
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  files->respond(200, 0, base.size());
  // 1500 of 3000 bytes, which is the 50% read back from the record after reopening.
  files->send(base.substr(0, 1500));
  ASSERT_TRUE(driver.goBack());
  advance(1);
  EXPECT_FALSE(files->isRunning());
  // The bytes are on disk although the download was broken off, so the next request can begin at
  // 1500.
  EXPECT_EQ(readFile("base.pvf"), base.substr(0, 1500));
  open();
  EXPECT_EQ(shownButton(), MapDataSection::kContinueTag);
  EXPECT_EQ(labels()[2], "50%");
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  EXPECT_EQ(files->started().back().offset, 1500u);
}

TEST_F(MapDataSectionPageTest, PauseStopsTheDownloadAndContinueAsksFromWhereItStopped) {
  writeFile("base.pvf", "");
  open();
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  files->respond(200, 0, base.size());
  files->send(base.substr(0, 700));
  ASSERT_TRUE(tap(MapDataSection::kPauseTag));
  EXPECT_EQ(shownButton(), MapDataSection::kContinueTag);
  EXPECT_FALSE(files->isRunning());
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  EXPECT_EQ(files->started().back().offset, 700u);
  // The transport is handed the whole file although 700 bytes are already there; the result must
  // be exactly the file, with no part of it twice.
  files->serve(base);
  EXPECT_EQ(readFile("base.pvf"), base);
}

TEST_F(MapDataSectionPageTest, AFailedDownloadToastsAndOffersToContinue) {
  writeFile("base.pvf", "");
  open();
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  // Ending with an error text plays a failed connection, before a reply has come.
  files->end("Couldn't connect to server");
  EXPECT_TRUE(toasted("网络连接不畅"));
  EXPECT_EQ(shownButton(), MapDataSection::kContinueTag);
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  // Continuing after a failure sends a new request: the failed one and this one make two.
  EXPECT_EQ(files->started().size(), 2u);
  EXPECT_EQ(shownButton(), MapDataSection::kPauseTag);
}

// The second file is asked for while the server answers with something that
// is not it: none of it is kept as the file, and the map never reads as complete.
TEST_F(MapDataSectionPageTest, AReplyThatIsNotTheMapFileIsNeverKeptAsWhole) {
  struct Reply {
    const char* name;
    int status;
    std::uint64_t statedSize;
    std::string body;
  };
  // A matching length is not enough, the right bytes without a stated size are not enough, and
  // 1500 of 2000 bytes are not enough.
  const Reply replies[] = {{"garbage of the size it states", 200, garbage.size(), garbage},
                           {"the file without a stated size", 200, 0, second},
                           {"the file cut short", 200, second.size(), second.substr(0, 1500)}};
  for (const Reply& reply : replies) {
    SCOPED_TRACE(reply.name);
    // The first file is fetched properly in each round, so that the bad reply meets the second
    // one.
    writeFile("base.pvf", "");
    open();
    ASSERT_TRUE(tap(MapDataSection::kContinueTag));
    files->serve(base);
    files->respond(reply.status, 0, reply.statedSize);
    files->send(reply.body);
    files->end();
    EXPECT_EQ(shownButton(), MapDataSection::kContinueTag);
    EXPECT_NE(readFile("jiangsu.pvf"), garbage);
    ASSERT_TRUE(driver.goBack());
    advance(1);
    // Opened again to see that the files left on disk do not read as a complete map either.
    open();
    EXPECT_EQ(shownButton(), MapDataSection::kContinueTag);
    EXPECT_EQ(page->mapData()->downloadPath(), kSecondUrl);
    ASSERT_TRUE(driver.goBack());
    advance(3);
    // Clears what this round left of the second file; writeFile above renews only the first.
    fs::remove_all(MapDataSection::folder());
  }
}

// A map kept by an earlier run although its file is not a map file.
TEST_F(MapDataSectionPageTest, AKeptFileThatIsNotAMapFileIsFetchedAfresh) {
  writeFile("base.pvf", base);
  writeFile("jiangsu.pvf", garbage);
  open();
  EXPECT_EQ(shownButton(), MapDataSection::kContinueTag);
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  EXPECT_EQ(files->started().back().url, kSecondUrl);
  // The 28 bytes on disk are not taken as a beginning to continue from, otherwise the offset would
  // be 28.
  EXPECT_EQ(files->started().back().offset, 0u);
  files->serve(second);
  EXPECT_EQ(shownButton(), MapDataSection::kClearTag);
  EXPECT_EQ(readFile("jiangsu.pvf"), second);
}

// The rider continues a good partial first file and the server answers the
// whole file instead of its rest, but not with the file: the partial file
// stays, the section offers to continue it, and only the map file itself
// replaces it.
TEST_F(MapDataSectionPageTest, OnlyTheWholeMapFileReplacesAPartialOne) {
  const std::string partial = base.substr(0, 1000);
  // The first reply is 4 + 8 + 16 = 28 bytes and states that length, 0x1c; its explicit count of 8
  // keeps the zero bytes, at which a plain literal would end. The last reply has the right length
  // and differs in its final byte alone, so only a check of the content can tell it from the file.
  const FakeDownloadTransport::WholeReply replies[] = {
      {"the magic and a matching length", 28, "PVF1" + std::string("\x1c\0\0\0\0\0\0\0", 8) + std::string(16, 'x'), ""},
      {"cut short", base.size(), base.substr(0, 1500), "transfer closed with outstanding data"},
      {"garbage", garbage.size(), garbage, ""},
      {"the file with a byte changed", base.size(), base.substr(0, 2999) + "x", ""},
  };
  writeFile("base.pvf", partial);
  storeRecord("0.330000", kBaseUrl);
  open();
  // All rounds run on the same open page, so each refused reply has to leave the section ready for
  // the next attempt, again from byte 1000.
  for (const auto& reply : replies) {
    SCOPED_TRACE(reply.name);
    ASSERT_TRUE(tap(MapDataSection::kContinueTag));
    EXPECT_EQ(files->started().back().offset, partial.size());
    files->play(reply);
    EXPECT_EQ(shownButton(), MapDataSection::kContinueTag);
    EXPECT_EQ(files->started().back().url, kBaseUrl) << "the second file does not start";
    // Compared inside EXPECT_TRUE, as a failing EXPECT_EQ would print both files.
    EXPECT_TRUE(readFile("base.pvf") == partial);
  }
  ASSERT_TRUE(driver.goBack());
  advance(1);
  open();
  EXPECT_EQ(shownButton(), MapDataSection::kContinueTag);
  EXPECT_EQ(page->mapData()->downloadPath(), kBaseUrl);

  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  // Status 200 from byte 0 sends the whole file although the rest was asked for. Being the real
  // file, it replaces the partial one, and the second download begins.
  files->respond(200, 0, base.size());
  files->send(base);
  files->end();
  EXPECT_TRUE(readFile("base.pvf") == base);
  EXPECT_EQ(files->started().back().url, kSecondUrl);
}

TEST_F(MapDataSectionPageTest, AReplyThatIsNotTheFileLeavesThePartialFileAlone) {
  writeFile("base.pvf", base.substr(0, 100));
  open();
  ASSERT_TRUE(tap(MapDataSection::kContinueTag));
  // An error status keeps the body out of the file: the 100 bytes stay as they were and can be
  // continued later.
  files->respond(500, 0, 20);
  files->send("<html>oops</html>");
  files->end();
  EXPECT_TRUE(toasted("网络连接不畅"));
  EXPECT_EQ(readFile("base.pvf"), base.substr(0, 100));
}

}  // namespace
