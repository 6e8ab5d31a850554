/*
 * Checks the downloadable files: two large map data files, the list of offline packages and the
 * packages themselves. OfflineFileHandler is built on a MapHandler, and a city package must equal
 * the document that handler gives for the city. The list is tested against the real bytes of each
 * package, so its sizes and checksums cannot drift from what is sent.
 */
#include "SimTestCity.h"
#include "map/MapHandler.h"
#include "map/OfflineFileHandler.h"
#include "protocol/SimJson.h"

#include <gtest/gtest.h>

using namespace bussim;

namespace {

class OfflineFileHandlerTest : public ::testing::Test {
protected:
    // Must be declared before files, which is constructed from it.
    MapHandler map{sharedTestCity()};
    OfflineFileHandler files{map};
};

TEST_F(OfflineFileHandlerTest, TheMapDataFilesAreFixedBytesSentSlowly) {
    const auto base = files.handle("/base.pvf");
    const auto second = files.handle("/jiangsu.pvf");
    ASSERT_TRUE(base && second);
    EXPECT_EQ(base->body.size(), 3u * 1024 * 1024);
    EXPECT_EQ(second->body.size(), 2u * 1024 * 1024);
    // The two files share their four-byte mark, so the difference has to lie in the 60 bytes after
    // it.
    EXPECT_NE(base->body.substr(0, 64), second->body.substr(0, 64));
    EXPECT_EQ(base->body.substr(0, 4), "PVF1");
    EXPECT_EQ(second->body.substr(0, 4), "PVF1");
    EXPECT_EQ(files.handle("/base.pvf")->body, base->body);
    EXPECT_EQ(base->bytesPerSecond, OfflineFileHandler::kBytesPerSecond);
    // A file name that is not known leaves the request unanswered, while an unknown package gets a
    // 404 reply.
    EXPECT_FALSE(files.handle("/other.pvf").has_value());
}

TEST_F(OfflineFileHandlerTest, TheListDescribesEveryPackageByItsBytes) {
    const Json list = Json::parse(files.handle("/map/offline/list/")->body);
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0]["id"], 1);
    EXPECT_EQ(list[0]["name"], "全国基础包");
    bool cityListed = false;
    for (const Json &entry : list) {
        // The path is built from the listed id, so id 1 is fetched as /map/offline/1.pkg.
        const auto package = files.handle("/map/offline/" + std::to_string(entry["id"].get<int>()) + ".pkg");
        ASSERT_TRUE(package) << entry.dump();
        EXPECT_EQ(entry["size"], package->body.size());
        EXPECT_EQ(entry["checksum"], OfflineFileHandler::checksum(package->body));
        cityListed = cityListed || entry["id"] == OfflineFileHandler::kCityPackageId;
    }
    EXPECT_TRUE(cityListed);
}

TEST_F(OfflineFileHandlerTest, ACityPackageIsTheCitysMapDocument) {
    const auto package = files.handle("/map/offline/315.pkg");
    // The city name is part of the document, so the same name must be asked for here to get equal
    // bytes.
    const auto document = map.handle("/map/city/", QueryParameters::parse("city=南京市"));
    ASSERT_TRUE(package && document);
    EXPECT_EQ(package->body, document->body);
}

TEST_F(OfflineFileHandlerTest, UnknownPackagesAreNotFound) {
    // An id not in use, a word, an empty id, and a number too large for a 32-bit int.
    for (const char *path : {"/map/offline/2.pkg", "/map/offline/x.pkg", "/map/offline/.pkg",
                             "/map/offline/99999999999999.pkg"}) {
        const auto reply = files.handle(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 404) << path;
    }
}

} // namespace
