/*
 * Passes request targets straight to a SimRouter, with no socket, and checks which status and
 * content type come back and when a file in the override directory replaces the generated reply.
 * The fixture gives each test a feedback book, a context fixed at 08:00 and a temporary directory
 * that lasts as long as the test. Override files are named after the operation in the path, so the
 * last test checks which names may become file names.
 */
#include "SimTestCity.h"
#include "server/SimRouter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace bussim;

namespace {

class SimRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so that tests of this fixture run side by
        // side do not remove each other's files.
        overrides = std::filesystem::temp_directory_path() /
                    ("bus-sim-overrides-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(overrides);
    }
    void TearDown() override { std::filesystem::remove_all(overrides); }

    void writeOverride(const std::string &file, const std::string &body) {
        // Opening the stream empties an earlier file of that name, and the temporary closes at the
        // end of the statement, so the whole body is on disk before the next request.
        std::ofstream(overrides / file, std::ios::binary) << body;
    }

    std::filesystem::path overrides;
    FeedbackBook feedback;
    RequestContext context{8 * 3600, "http://127.0.0.1:9/"};
};

TEST_F(SimRouterTest, RoutesEachServiceByItsPathShape) {
    SimRouter router(sharedTestCity(), feedback, OverrideDirectory());
    // Vehicle ids come from the generator, so one is looked up instead of written down. The city
    // must have a vehicle with a photo, as the search result is dereferenced directly.
    const std::string vehicle = std::to_string(std::find_if(sharedTestCity().vehicles.begin(), sharedTestCity().vehicles.end(),
                                                            [](const Vehicle &v) { return v.hasPhoto; })->id);
    struct Case {
        std::string target;
        int status;
        std::string contentType;
    };
    const std::string json = "application/json; charset=utf-8";
    // The slash before the query is optional, but a further path segment is a 404. Rows with a 404
    // leave the content type empty because it is not compared; their body just has to hold
    // something.
    const std::vector<Case> cases = {
        {"/BusService/Require_AllRouteData/?TimeStamp=123", 200, json},
        {"/BusService/Require_AllRouteData?TimeStamp=123", 200, json},
        {"/BusService/Query_GetButtonName", 200, json},
        {"/BusService/user_legalnotices", 200, "text/html; charset=utf-8"},
        {"/FeedBackInfo/?ContactInfo=&Caption=&Content=a&pName=&pType=&MailInfo=", 200, "text/plain; charset=utf-8"},
        {"/BusService/FeedBackInfo/?Content=a&pType=&UniqueCode=x&ParentID=", 200, "text/plain; charset=utf-8"},
        {"/ad/getCityData.xhtml?page=1&rows=5", 200, json},
        {"/ad/updateClickNum.xhtml?id=1&location=1", 200, json},
        {"/o2o/adService/getLBData.xhtml?page=1&rows=5", 200, json},
        {"/img/bus/" + vehicle + ".png", 200, "image/png"},
        {"/img/ad/1.png", 200, "image/png"},
        {"/img/charter/1.png", 200, "image/png"},
        {"/doc/contact.html", 200, "text/html; charset=GBK"},
        {"/map/city/?city=x", 200, json},
        {"/map/busline/?city=x&uid=none", 404, ""},
        {"/img/bus/1.png", 404, ""},
        {"/img/bus/x.png", 404, ""},
        {"/BusService/Query_Nothing/?a=1", 404, ""},
        {"/BusService/Require_AllRouteData/extra/?a=1", 404, ""},
        {"/ad/nothing.xhtml", 404, ""},
        {"/", 404, ""},
    };
    for (const Case &c : cases) {
        const Reply reply = router.route(c.target, context);
        EXPECT_EQ(reply.status, c.status) << c.target;
        if (c.status == 200) {
            EXPECT_EQ(reply.contentType, c.contentType) << c.target;
        } else {
            EXPECT_FALSE(reply.body.empty()) << c.target;
        }
    }
}

TEST_F(SimRouterTest, OverrideFilesAreTheReplyAndAreReadAgainEachTime) {
    SimRouter router(sharedTestCity(), feedback, OverrideDirectory(overrides));
    const std::string target = "/BusService/Query_ByStationID/?StationID=" + sharedTestCity().stations[0].id;
    // Kept from before any override exists, to compare with once the file is gone.
    const std::string generated = router.route(target, context).body;

    writeOverride("Query_ByStationID.json", "[]");
    EXPECT_EQ(router.route(target, context).body, "[]");
    writeOverride("Query_ByStationID.json", "[{\"RouteID\":\"1\"}]\n");
    const Reply changed = router.route(target, context);
    EXPECT_EQ(changed.body, "[{\"RouteID\":\"1\"}]\n");
    EXPECT_EQ(changed.contentType, "application/json; charset=utf-8");

    // The operation's own ".xhtml" stays in the file name, and the reply's extension is added
    // after it.
    writeOverride("getCityData.xhtml.json", "{\"success\":true}");
    EXPECT_EQ(router.route("/ad/getCityData.xhtml?page=1&rows=5", context).body, "{\"success\":true}");
    // The extension decides the content type: this operation is JSON when generated, but a .txt
    // file makes it plain text.
    writeOverride("Query_GetButtonName.txt", "\"Reravezuziz\"\n");
    const Reply label = router.route("/BusService/Query_GetButtonName", context);
    EXPECT_EQ(label.body, "\"Reravezuziz\"\n");
    EXPECT_EQ(label.contentType, "text/plain; charset=utf-8");

    std::filesystem::remove(overrides / "Query_ByStationID.json");
    // The context's time has not moved, so the generated reply must be the same again, byte for
    // byte.
    EXPECT_EQ(router.route(target, context).body, generated);
}

TEST(OverrideDirectory, OnlyPlainOperationNamesBecomeFileNames) {
    for (const char *safe : {"Query_ByStationID", "getCityData.xhtml", "user_legalnotices", "a-b"}) {
        EXPECT_TRUE(OverrideDirectory::isSafeName(safe)) << safe;
    }
    // A leading dot rules out "..", and separators of either kind would lead out of the directory.
    for (const char *unsafe : {"", ".", "..", ".hidden", "../etc/passwd", "a/b", "a\\b", "名字"}) {
        EXPECT_FALSE(OverrideDirectory::isSafeName(unsafe)) << unsafe;
    }
}

} // namespace
