/*
 * Drives a simulator through BusSimProcess and talks to it with real HTTP requests on 127.0.0.1.
 * Each test starts its own instances, with flags that select faults or an override directory,
 * sends GET requests through fetch, and checks the reply. Two of the tests also compare
 * requestLogLines() with the targets sent, in order.
 */
#include "BusSimProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

// Each call builds a new client, so no connection carries over between requests. The result is
// false when no complete reply arrived, so callers must test it before using ->.
httplib::Result fetch(const BusSimProcess &sim, const std::string &target) {
    httplib::Client client("127.0.0.1", sim.port());
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    return client.Get(target);
}

TEST(BusSimIntegration, ServesTheServiceOnLoopbackAndLogsTheTargetAsReceived) {
    BusSimProcess sim;
    EXPECT_EQ(sim.baseUrl(), "http://127.0.0.1:" + std::to_string(sim.port()) + "/");
    const std::string target = "/BusService/Require_AllRouteData/?TimeStamp=123";
    const auto reply = fetch(sim, target);
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->get_header_value("Content-Type"), "application/json; charset=utf-8");
    const auto routes = nlohmann::json::parse(reply->body);
    EXPECT_GE(routes["RouteList"].size(), 40u);

    // The station name stays percent-encoded because the log check below expects the same escapes
    // back, not decoded text.
    const std::string escaped = "/BusService/Query_StaByStationNameOri/?StationName=%E5%85%AC%E5%9B%AD";
    const auto stations = fetch(sim, escaped);
    ASSERT_TRUE(stations);
    EXPECT_FALSE(nlohmann::json::parse(stations->body).empty());
    EXPECT_EQ(sim.requestLogLines(), (std::vector<std::string>{target, escaped}));
}

TEST(BusSimIntegration, InjectedFaultsReachTheClient) {
    const std::string target = "/BusService/Query_LostGoods/?Index=1";
    {
        BusSimProcess dropping({"--fail-rate", "1"});
        EXPECT_FALSE(fetch(dropping, target)) << "a dropped connection gives no reply";
        // A request is logged even when its connection is then dropped.
        EXPECT_EQ(dropping.requestLogLines(), (std::vector<std::string>{target}));
    }
    {
        BusSimProcess truncating({"--truncate-rate", "1"});
        EXPECT_FALSE(fetch(truncating, target)) << "half a body is a broken transfer";
    }
    {
        BusSimProcess failing({"--status500-rate", "1"});
        const auto reply = fetch(failing, target);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 500);
    }
    {
        BusSimProcess garbling({"--garbage-rate", "1"}, false);
        const auto reply = fetch(garbling, target);
        ASSERT_TRUE(reply);
        // With exceptions turned off, the parser marks bad input as discarded instead of throwing.
        EXPECT_TRUE(nlohmann::json::parse(reply->body, nullptr, false).is_discarded());
    }
}

TEST(BusSimIntegration, OverrideDirectoryRepliesWhileRunning) {
    // The process id keeps test runs that overlap from sharing a directory.
    const auto directory = std::filesystem::temp_directory_path() / ("bus-sim-override-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    BusSimProcess sim({"--override", directory.string()});
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the fetch.
    std::ofstream(directory / "Query_GetButtonName.json") << "\"Other\"";
    const auto reply = fetch(sim, "/BusService/Query_GetButtonName");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "\"Other\"");
    std::filesystem::remove_all(directory);
    const auto generated = fetch(sim, "/BusService/Query_GetButtonName");
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->body, "\"Reravezuziz\"");
}

} // namespace
