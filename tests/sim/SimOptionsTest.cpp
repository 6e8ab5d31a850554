/*
 * Checks how command-line arguments become SimOptions, and how SimClock and SimCalendar turn real
 * seconds into simulated time and its text. Simulated times count seconds from midnight of
 * 2024-06-03, the same unit as the parsed start time. The clock reads real time through a function
 * the test supplies, so no test has to wait.
 */
#include "clock/SimCalendar.h"
#include "clock/SimClock.h"
#include "server/SimOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace bussim;

TEST(SimOptions, ReadsEveryFlagInBothSpellings) {
    const SimOptions options = SimOptions::parse({"--port", "8080", "--seed=42", "--speed", "60", "--center", "121.47,31.23",
                                                  "--request-log", "/tmp/log", "--override", "/tmp/o", "--latency-ms", "250",
                                                  "--fail-rate", "0.1", "--garbage-rate=0.2", "--status500-rate", "0.3",
                                                  "--truncate-rate", "0.4", "--start-time", "22:30"});
    EXPECT_EQ(options.port, 8080);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.speed, 60);
    EXPECT_EQ(options.centre.longitude, 121.47);
    EXPECT_EQ(options.centre.latitude, 31.23);
    EXPECT_EQ(options.requestLog, "/tmp/log");
    EXPECT_EQ(options.overrideDirectory, "/tmp/o");
    EXPECT_EQ(options.faults.latencyMs, 250);
    EXPECT_EQ(options.faults.fail, 0.1);
    EXPECT_EQ(options.faults.garbage, 0.2);
    EXPECT_EQ(options.faults.status500, 0.3);
    EXPECT_EQ(options.faults.truncate, 0.4);
    EXPECT_EQ(options.startSecondsOfDay, 22 * 3600 + 30 * 60);
    const SimOptions defaults = SimOptions::parse({});
    EXPECT_EQ(defaults.port, 0);
    EXPECT_EQ(defaults.startSecondsOfDay, 8 * 3600);
    EXPECT_EQ(defaults.centre.longitude, 118.78);
}

TEST(SimOptions, RejectsBadFlagsAndValues) {
    // Each row has a single thing wrong, so the throw can only come from that. 70000 is above the
    // highest port, 65535, and "1e3" is refused although it could be read as a number.
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "70000"}, {"--port", "x"},        {"--port"},           {"--seed", "-1"},
        {"--fail-rate", "1.5"}, {"--speed", "-2"}, {"--center", "118.78"}, {"--center", "500,30"},
        {"--start-time", "25:00"}, {"--latency-ms", "1e3"}, {"--unknown", "1"},
    };
    for (const auto &arguments : bad) {
        EXPECT_THROW(SimOptions::parse(arguments), std::invalid_argument) << arguments[0];
    }
}

TEST(SimClock, RunsAtItsSpeedFromTheStartTime) {
    double real = 1000;
    // The clock takes the 1000 it reads here as its origin. Ten real seconds at speed 30 are 300
    // simulated ones, which makes 08:05.
    const SimClock clock(8 * 3600, 30, [&real] { return real; });
    EXPECT_EQ(clock.now(), 8 * 3600);
    real += 10;
    EXPECT_EQ(clock.now(), 8 * 3600 + 300);
    EXPECT_EQ(SimCalendar::clockText(clock.now()), "08:05");
}

TEST(SimCalendar, WritesTimesOfTheSimulatedDays) {
    EXPECT_EQ(SimCalendar::dateTimeText(8 * 3600 + 61), "2024-06-03 08:01:01");
    EXPECT_EQ(SimCalendar::dateTimeText(86400 + 59), "2024-06-04 00:00:59");
    // Times before the first day must round down to the day before; a plain integer division of -1
    // by 86400 gives 0 and would stay on 3 June.
    EXPECT_EQ(SimCalendar::dateTimeText(-1), "2024-06-02 23:59:59");
    // dateText takes a day number, not seconds: day 0 is 3 June, so -3 is 31 May.
    EXPECT_EQ(SimCalendar::dateText(-3), "2024-05-31");
    EXPECT_EQ(SimCalendar::clockText(86400 + 6 * 3600), "06:00");
}

// The simulated clock is Beijing's; a Date header is GMT, eight hours behind.
TEST(SimCalendar, WritesHttpDatesInGmt) {
    EXPECT_EQ(SimCalendar::httpDate(8 * 3600 + 61), "Mon, 03 Jun 2024 00:01:01 GMT");
    EXPECT_EQ(SimCalendar::httpDate(5 * 3600), "Sun, 02 Jun 2024 21:00:00 GMT");
    // This is 23:59:59.5 on 4 June in Beijing. The half second is cut off; rounding it up would
    // give 16:00:00.
    EXPECT_EQ(SimCalendar::httpDate(2 * 86400 - 0.5), "Tue, 04 Jun 2024 15:59:59 GMT");
    EXPECT_EQ(SimCalendar::httpDate(27 * 86400 + 12 * 3600), "Sun, 30 Jun 2024 04:00:00 GMT");
}
