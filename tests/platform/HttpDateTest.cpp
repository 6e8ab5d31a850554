#include "HttpDate.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

// 1994-11-06 08:49:37 GMT, a Sunday.
const system_clock::time_point kMoment = sys_days{year{1994} / November / 6} + hours{8} + minutes{49} + seconds{37};

TEST(HttpDateTest, ReadsEachFormARecipientMustAccept) {
  for (const char* text :
       {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"}) {
    EXPECT_EQ(net::HttpDate::parse(text), kMoment) << text;
  }
  EXPECT_EQ(net::HttpDate::parse("Mon, 29 Feb 2016 23:59:60 GMT"), sys_days{year{2016} / March / 1} + seconds{0});
  EXPECT_EQ(net::HttpDate::parse("Thu, 01 Jan 1970 00:00:00 GMT"), system_clock::time_point{});
}

TEST(HttpDateTest, AnythingElseReadsAsNothing) {
  for (const char* text : {"",
                           "Sun, 06 Nov 1994 08:49:37",          // no zone
                           "Sun, 06 Nov 1994 08:49:37 UTC",      // another zone's name
                           "Sun, 06 Nov 1994 08:49:37 +0800",    // an offset
                           "Sun, 06 Nov 1994 08:49:37 GMT ",     // trailing text
                           " Sun, 06 Nov 1994 08:49:37 GMT",     // leading blank
                           "Mon, 06 Nov 1994 08:49:37 GMT",      // not that date's weekday
                           "sun, 06 nov 1994 08:49:37 gmt",      // names are case-sensitive
                           "Sun, 6 Nov 1994 08:49:37 GMT",       // one-digit day
                           "Sun, 31 Nov 1994 08:49:37 GMT",      // no such day
                           "Tue, 29 Feb 2022 08:49:37 GMT",      // not a leap year
                           "Sun, 06 Nov 1994 24:00:00 GMT",      // no such hour
                           "Sun, 06 Nov 1994 08:60:37 GMT",      // no such minute
                           "Sun, 06 Nov 1994 08:49:61 GMT",      // no such second
                           "Sun, 06 Nov 1994 8:49:37 GMT",       // one-digit hour
                           "Sun, 06 Nov 94 08:49:37 GMT",        // two-digit year in the preferred form
                           "Sun, 06-Nov-94 08:49:37 GMT",        // short weekday in the obsolete form
                           "Sun Nov 6 08:49:37 1994",            // asctime's day is padded with a blank
                           "Sun Nov  6 08:49:37 1994 GMT",       // asctime has no zone
                           "Sun, 06 Nov 1994 08:49:37 GMT\r\n",  // line end left on
                           "Sun, 06 Xyz 1994 08:49:37 GMT",      // no such month
                           "yesterday",
                           "1994-11-06T08:49:37Z"}) {
    EXPECT_EQ(net::HttpDate::parse(text), std::nullopt) << text;
  }
}

}  // namespace
