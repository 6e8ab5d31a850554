/*
 * Downloads parts of a map data file from a running simulator over HTTP and checks the partial
 * replies and the ranges written to its request log.
 */
#include "BusSimProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

TEST(OfflineFilesIntegration, AContinuedDownloadGetsTheRestAndIsLoggedWithItsRange) {
    BusSimProcess sim;
    httplib::Client client("127.0.0.1", sim.port());
    client.set_read_timeout(20);
    const auto head = client.Get("/jiangsu.pvf", httplib::Headers{{"Range", "bytes=0-99"}});
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 206);
    EXPECT_EQ(head->body.size(), 100u);
    // An open range runs to the end of the file: 2097152 - 2097000 = 152 bytes, the last at index
    // 2097151.
    const auto rest = client.Get("/jiangsu.pvf", httplib::Headers{{"Range", "bytes=2097000-"}});
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->status, 206);
    EXPECT_EQ(rest->body.size(), 2u * 1024 * 1024 - 2097000);
    EXPECT_EQ(rest->get_header_value("Content-Range"), "bytes 2097000-2097151/2097152");
    EXPECT_EQ(sim.requestLogLines(),
              (std::vector<std::string>{"/jiangsu.pvf Range: bytes=0-99", "/jiangsu.pvf Range: bytes=2097000-"}));
}

} // namespace
