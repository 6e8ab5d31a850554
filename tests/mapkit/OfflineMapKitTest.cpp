/*
 * Follows offline map packages through download, pause, resumption, checking, removal and a new
 * run, and checks that a finished one can stand in for the server. The package list and city maps
 * come over the fake HTTP transport, while package bytes come over a separate download transport
 * that the tests feed by hand. The kit and the city store are shared objects, so resetShared
 * stands for a restart, after which only the files on disk remain. A package is finished only when
 * its bytes are the ones the list describes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DemoCityMap.h"
#include "FakeDownloadTransport.h"
#include "FakeTransport.h"
#include "FileDownloader.h"
#include "TestEnvironment.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/OfflineMap.h"
#include "mapkit/OfflineMapKit.h"
#include "server/FaultInjector.h"

namespace fs = std::filesystem;
using mapkit::OfflineMapKit;
using mapkit::OfflinePackageRecord;

namespace {

constexpr const char* kMapServer = "http://map.test/";
constexpr int kCity = 315;

class Reports : public mapkit::OfflineMapDelegate {
 public:
  // In the reports the tests look for, the second number is the package id: (0, 315) after a
  // download and (4, 315) when the list offers a newer version.
  void onGetOfflineMapState(int type, int state) override { heard.emplace_back(type, state); }
  std::vector<std::pair<int, int>> heard;
};

// Size and checksum are taken from the very bytes the test serves later, so an unaltered download
// matches its entry.
Json listEntry(int id, const std::string& name, const std::string& city, const std::string& bytes,
               const std::string& version = "1") {
  return {{"id", id},
          {"name", name},
          {"city", city},
          {"size", bytes.size()},
          {"version", version},
          {"checksum", OfflineMapKit::checksumOf(bytes)}};
}

class OfflineMapKitTest : public HeadlessTest {
 protected:
  OfflineMapKitTest() {
    mapkit::CityMapStore::shared().configure(kMapServer, "南京市");
    // The downloader is shared, so the fake has to be in place before a package is started.
    net::FileDownloader::shared().setTransport(files);
    offerList("1");
  }

  // Only the city's version varies; offering "2" after a download of "1" is what makes an update.
  void offerList(const std::string& cityVersion) {
    transport().reply(std::string(kMapServer) + "map/offline/list/*",
                      Json::array({listEntry(1, "全国基础包", "", nationwide),
                                   listEntry(kCity, "南京市", "南京市", demoCityMapBody(), cityVersion)})
                          .dump());
  }

  std::shared_ptr<mapkit::OfflineMap> service() {
    auto made = mapkit::OfflineMap::make();
    made->setDelegate(reports);
    return made;
  }

  // An unknown id reads as a default record, so tests of absence ask the kit itself.
  OfflinePackageRecord record(int id) { return OfflineMapKit::shared().record(id).value_or(OfflinePackageRecord{}); }
  static std::string packagePath(int id) {
    return (fs::path(OfflineMapKit::folder()) / (std::to_string(id) + ".pkg")).string();
  }

  // A finished city package on the device.
  void fetchCity(const std::shared_ptr<mapkit::OfflineMap>& offline) {
    // A failed ASSERT leaves only this helper, not the test, and needs a function that returns
    // void.
    ASSERT_TRUE(offline->start(kCity));
    // The service may be brand new here, so the list has to arrive before there is a download to
    // serve bytes to.
    advance(1);
    files->serve(demoCityMapBody());
    advance(0.1);
  }

  // Initialised before the constructor body runs, which matters because offerList reads it there.
  const std::string nationwide = std::string(5000, 'n');
  std::shared_ptr<FakeDownloadTransport> files = std::make_shared<FakeDownloadTransport>();
  std::shared_ptr<Reports> reports = std::make_shared<Reports>();
};

TEST_F(OfflineMapKitTest, APackageCountsAsFinishedOnlyWhenItChecksWhole) {
  auto offline = service();
  fetchCity(offline);
  ASSERT_EQ(files->started().size(), 1u);
  EXPECT_EQ(files->started()[0].url, std::string(kMapServer) + "map/offline/315.pkg");
  EXPECT_EQ(record(kCity).status, OfflinePackageRecord::kFinished);
  EXPECT_EQ(record(kCity).ratio, 100);
  EXPECT_EQ(record(kCity).cityName, "南京市");
  EXPECT_FALSE(reports->heard.empty());
  EXPECT_EQ(reports->heard.back(), std::make_pair(0, kCity));

  ASSERT_TRUE(offline->start(1));
  files->serve(std::string(5000, 'x'));  // the right size, other bytes
  advance(0.1);
  // A package that fails its check goes back to paused at 0 and leaves no file, so the bad bytes
  // cannot be taken up as a partial download.
  EXPECT_EQ(record(1).status, OfflinePackageRecord::kPaused);
  EXPECT_EQ(record(1).ratio, 0);
  EXPECT_FALSE(fs::exists(packagePath(1)));
}

TEST_F(OfflineMapKitTest, APausedPackageContinuesFromItsPartialFile) {
  auto offline = service();
  ASSERT_TRUE(offline->start(1));
  advance(1);
  files->respond(200, 0, nationwide.size());
  files->send(nationwide.substr(0, 2000));
  advance(0.1);
  EXPECT_EQ(record(1).status, OfflinePackageRecord::kDownloading);
  // 2000 of 5000 bytes are 40 percent.
  EXPECT_EQ(record(1).ratio, 40);
  ASSERT_TRUE(offline->pause(1));
  EXPECT_FALSE(files->isRunning());
  EXPECT_EQ(record(1).status, OfflinePackageRecord::kPaused);
  ASSERT_TRUE(offline->start(1));
  // The new request starts at the length of the partial file, so the first 2000 bytes are not
  // asked for again.
  EXPECT_EQ(files->started().back().offset, 2000u);
  files->serve(nationwide);
  EXPECT_EQ(record(1).status, OfflinePackageRecord::kFinished);
}

// A package paused at 40 % is asked for again and the server answers the
// whole package instead of its rest, but not with the package: the partial
// file stays until a reply is the package the list names.
TEST_F(OfflineMapKitTest, NoReplyButThePackageReplacesAPartialOne) {
  // The replies fail in different ways: foreign content, an end after 3000 bytes with a transfer
  // error, and the right length with wrong bytes, which only the checksum can tell.
  const FakeDownloadTransport::WholeReply replies[] = {
      {"garbage", 28, bussim::FaultInjector::garbage().body, ""},
      {"cut short", nationwide.size(), nationwide.substr(0, 3000), "transfer closed with outstanding data"},
      {"the right size, other bytes", nationwide.size(), std::string(5000, 'x'), ""},
  };
  auto offline = service();
  ASSERT_TRUE(offline->start(1));
  advance(1);
  files->respond(200, 0, nationwide.size());
  files->send(nationwide.substr(0, 2000));
  ASSERT_TRUE(offline->pause(1));
  for (const auto& reply : replies) {
    SCOPED_TRACE(reply.name);
    ASSERT_TRUE(offline->start(1));
    // Still 2000 in every round, so the reply before it has left the partial file as it was.
    EXPECT_EQ(files->started().back().offset, 2000u);
    files->play(reply);
    // EXPECT_TRUE on the comparison keeps a mismatch from printing thousands of bytes.
    EXPECT_TRUE(readFile(packagePath(1)) == nationwide.substr(0, 2000));
    EXPECT_EQ(record(1).status, OfflinePackageRecord::kPaused);
    EXPECT_EQ(record(1).ratio, 40);
  }
  ASSERT_TRUE(offline->start(1));
  files->respond(200, 0, nationwide.size());
  // The request asked for the rest from 2000, but the whole package comes from its start. It has
  // to replace the partial file; appended, it would make 7000 bytes.
  files->send(nationwide);
  files->end();
  EXPECT_TRUE(readFile(packagePath(1)) == nationwide);
  EXPECT_EQ(record(1).status, OfflinePackageRecord::kFinished);
}

TEST_F(OfflineMapKitTest, RemovingTakesThePackageAndItsFileAway) {
  auto offline = service();
  fetchCity(offline);
  ASSERT_TRUE(offline->remove(kCity));
  EXPECT_FALSE(OfflineMapKit::shared().record(kCity).has_value());
  EXPECT_FALSE(fs::exists(packagePath(kCity)));
  // Removing a package twice is refused, and so is starting an id that the list does not name.
  EXPECT_FALSE(offline->remove(kCity));
  EXPECT_FALSE(offline->start(999));
}

TEST_F(OfflineMapKitTest, PackagesOutliveTheRunAndLearnOfUpdates) {
  {
    auto offline = service();
    fetchCity(offline);
    ASSERT_TRUE(offline->start(1));
    // The service goes away while package 1 is still downloading, so the state on disk is that of
    // an interrupted run.
    files->respond(200, 0, nationwide.size());
  }
  // Drops what the kit holds in memory; from here on its packages come from the files it wrote.
  OfflineMapKit::resetShared();
  transport().clearRules();
  offerList("2");
  reports->heard.clear();
  auto offline = service();
  advance(1);
  // No transfer survives a restart, so a package left downloading has to come back as paused.
  EXPECT_EQ(record(1).status, OfflinePackageRecord::kPaused);
  EXPECT_TRUE(record(kCity).update);
  // An outdated package stays finished and usable; the update is only a flag beside its status.
  EXPECT_EQ(record(kCity).status, OfflinePackageRecord::kFinished);
  EXPECT_NE(std::find(reports->heard.begin(), reports->heard.end(), std::make_pair(4, kCity)), reports->heard.end());
}

TEST_F(OfflineMapKitTest, ADamagedStateFileReadsAsNoPackages) {
  // The output stream does not create directories, so the folder must exist before the file is
  // written.
  fs::create_directories(OfflineMapKit::folder());
  // The entries have a text, a negative number, no object and a number far beyond an int for an
  // id, and the array is never closed. The temporary stream closes at the end of the statement, so
  // the text is on disk before the kit reads it.
  std::ofstream(fs::path(OfflineMapKit::folder()) / "packages.json") << "[{\"id\":\"x\"},{\"id\":-1},7,{\"id\":1e99}";
  EXPECT_TRUE(service()->getAllLocalMapInfo().empty());
}

TEST_F(OfflineMapKitTest, TheCityMapIsDrawnFromAFinishedPackageWhenTheServerFails) {
  auto offline = service();
  fetchCity(offline);
  // With the server failing, the finished package is the only source left for the city.
  transport().fail(std::string(kMapServer) + "map/city/*");
  std::shared_ptr<const mapkit::CityMap> map;
  mapkit::CityMapStore::shared().fetch("南京市", [&](std::shared_ptr<const mapkit::CityMap> got) { map = got; });
  advance(1);
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->streets().empty());

  // A package changed on disk no longer counts.
  mapkit::CityMapStore::resetShared();
  mapkit::CityMapStore::shared().configure(kMapServer, "南京市");
  // One appended byte is enough to break the checksum. The stream is closed at the end of the
  // statement, before the next fetch reads the file.
  std::ofstream(packagePath(kCity), std::ios::app) << "x";
  map = nullptr;
  // The map is null both before an answer and after a failed one; this flag shows that the
  // callback did come.
  bool answered = false;
  mapkit::CityMapStore::shared().fetch("南京市", [&](std::shared_ptr<const mapkit::CityMap> got) {
    map = got;
    answered = true;
  });
  advance(1);
  EXPECT_TRUE(answered);
  EXPECT_EQ(map, nullptr);
}

}  // namespace
