/*
 * Checks URL escaping and decoding, coordinate shortening, and date writing and reading against
 * literal results. The tests share no state. The three escapers are told apart by the characters
 * they leave alone, and the decoder is run on the output of the strictest one. Dates are built by
 * localDate, so the comparisons are made in local time and hold in whatever zone the tests run.
 */
#include "CoordinateText.h"
#include "DateFormat.h"
#include "UrlEscaping.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

TEST(UrlEscapingTest, SingleValueEscapeMakesPunctuationData) {
  EXPECT_EQ(UrlEscaping::URLEncodedString("A&B=C"), "A%26B%3DC");
  EXPECT_EQ(UrlEscaping::URLEncodedString("新街口"), "%E6%96%B0%E8%A1%97%E5%8F%A3");
  EXPECT_EQ(UrlEscaping::URLEncodedString("#+% /?:@!*'();$,[]"),
            "%23%2B%25%20%2F%3F%3A%40%21%2A%27%28%29%3B%24%2C%5B%5D");
  EXPECT_EQ(UrlEscaping::URLEncodedString("a-b_c.d~9"), "a-b_c.d~9");
  EXPECT_EQ(UrlEscaping::URLEncodedString("&"), "%26");
}

TEST(UrlEscapingTest, WholeUrlEscapeKeepsTheUrlsOwnPunctuation) {
  EXPECT_EQ(UrlEscaping::wholeUrlEscape("http://h/BusService/Q/?StationName=新&x=a b"),
            "http://h/BusService/Q/?StationName=%E6%96%B0&x=a%20b");
  EXPECT_EQ(UrlEscaping::wholeUrlEscape("http://h/?n=A&B=C"), "http://h/?n=A&B=C");
  EXPECT_EQ(UrlEscaping::wholeUrlEscape("\"<>\\^`{|}"), "%22%3C%3E%5C%5E%60%7B%7C%7D");
}

TEST(UrlEscapingTest, VehicleNameEscapeLeavesItsFixedSet) {
  EXPECT_EQ(UrlEscaping::getUrlEncodeingString("http://h/?Busname=苏A 1%#[]"),
            "http://h/?Busname=%E8%8B%8FA%201%#[]");
  EXPECT_EQ(UrlEscaping::getUrlEncodeingString("!$&'()*+,-./:;=?@_~"), "!$&'()*+,-./:;=?@_~");
}

TEST(UrlEscapingTest, DecodingUndoesEveryEscape) {
  // "100%" is the telling case: it is escaped to "100%25", and decoding must give back one percent
  // sign without reading past the end.
  for (const std::string text : {"新街口 & =#+%", "plain", "", "100%"}) {
    EXPECT_EQ(UrlEscaping::URLDecodedString(UrlEscaping::URLEncodedString(text)), text);
  }
  EXPECT_EQ(UrlEscaping::URLDecodedString("%E7%AB%99+x"), "站+x");
  // "%zz" has no hex digits and "%4" has too few, so both pass through unchanged instead of
  // failing.
  EXPECT_EQ(UrlEscaping::URLDecodedString("%zz%4"), "%zz%4");
  EXPECT_EQ(UrlEscaping::URLDecodedString("%FF"), "%FF") << "not UTF-8: kept as it came";
}

TEST(CoordinateTextTest, FormatsUnitsOfAHundredThousandthDegree) {
  struct Case {
    std::string in;
    std::string out;
  };
  // Whole numbers are divided by 100000 and lose their trailing zeros: 1234500 gives 12.34500,
  // then 12.345. Text with a decimal point is taken as degrees already. The 30-digit case would
  // overflow an integer type, so the digits must be handled as text.
  const Case cases[] = {
      {"12.345", "12.345"},     {"1234500", "12.345"}, {"-700000", "-7"},  {"700000", "7"},
      {"0", "0"},               {"1234567", "12.34567"}, {"5", "0.00005"}, {"-5", "-0.00005"},
      {"11878000", "118.78"},   {"-0", "0"},           {"", ""},          {"abc", "abc"},
      {"123456789012345678901234567890", "1234567890123456789012345.6789"},
  };
  for (const Case& c : cases) EXPECT_EQ(CoordinateText::formatLonLat(c.in), c.out) << c.in;
  EXPECT_EQ(CoordinateText::formatLonLat(Json(1234500)), "12.345");
  EXPECT_EQ(CoordinateText::formatLonLat(Json(12.5)), "12.5");
}

std::chrono::system_clock::time_point localDate(int year, int month, int day, int hour, int minute) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  // A negative value lets mktime decide whether daylight saving applies on that date; a fixed 0
  // could shift the result by an hour.
  time.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&time));
}

TEST(DateFormatTest, WritesAndReadsDates) {
  const auto date = localDate(2026, 3, 7, 14, 5);
  EXPECT_EQ(DateFormat::stringFromDate_yyMMdd(date), "2026-03-07");
  EXPECT_EQ(DateFormat::format(date, "yyyy年M月d日 HH:mm"), "2026年3月7日 14:05");
  EXPECT_EQ(DateFormat::format(date, "hh:mm a 'at' yy"), "02:05 PM at 26");
  EXPECT_EQ(DateFormat::parse("2026-03-07 14:05", "yyyy-MM-dd HH:mm"), date);
  EXPECT_EQ(DateFormat::parse("2026-3-7", "yyyy-M-d"), localDate(2026, 3, 7, 0, 0));
  // The impossible day must be refused, not rolled over into March; trailing text and a two-digit
  // year for "yyyy" are refused too.
  for (const std::string bad : {"2026-02-31", "2026/03/07", "2026-03-07x", "", "20-03-07", "2026-13-01"}) {
    EXPECT_EQ(DateFormat::parse(bad, "yyyy-MM-dd"), std::nullopt) << bad;
  }
}

}  // namespace
