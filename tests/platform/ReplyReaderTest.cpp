/*
 * Checks how server replies are turned into JSON values, yes-or-no answers, addresses and UTF-8
 * text. ReplyReader::json gives a value or nothing, and a reply that holds JSON null counts as a
 * value. TextDecoder turns a body into UTF-8 by the charset in its content type and falls back on
 * the bytes themselves when none is named.
 */
#include "ReplyReader.h"
#include "TestEnvironment.h"
#include "TextDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using net::ReplyReader;
using net::TextDecoder;

// The parsing cases of JSONTestSuite: y_ must give a value, n_ nothing, and
// i_ either; none may crash or throw.
TEST(ReplyReaderTest, FollowsTheJsonTestSuite) {
  const std::filesystem::path folder = std::filesystem::path(BUSRIDER_TESTDATA_DIR) / "JSONTestSuite/test_parsing";
  ASSERT_TRUE(std::filesystem::exists(folder)) << folder;
  int cases = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const Value value = ReplyReader::json(readFile(entry.path()));
    // rfind with position 0 looks for the prefix at the start of the name only. Files named i_ are
    // parsed too, but either result passes.
    if (name.rfind("y_", 0) == 0) {
      EXPECT_TRUE(value.has_value()) << name;
    } else if (name.rfind("n_", 0) == 0) {
      EXPECT_FALSE(value.has_value()) << name;
    }
    ++cases;
  }
  // Guards against an empty or incomplete folder, with which the loop would pass without testing
  // much.
  EXPECT_GT(cases, 300);
}

TEST(ReplyReaderTest, TellsNullFromNothing) {
  const Value null = ReplyReader::json("null");
  ASSERT_TRUE(null.has_value());
  EXPECT_TRUE(null->is_null());
  EXPECT_FALSE(ReplyReader::json("").has_value());
  EXPECT_FALSE(ReplyReader::json("<html>500</html>").has_value());
  const Value record = ReplyReader::json(R"({"BusID":null})");
  ASSERT_TRUE(record && record->contains("BusID"));
  EXPECT_TRUE((*record)["BusID"].is_null());
}

TEST(ReplyReaderTest, RejectsNulTrailingGarbageAndDeepNesting) {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte in the string. Without it the text would end at the zero and
  // be the valid "[1]".
  EXPECT_FALSE(ReplyReader::json("[1]\0"s).has_value());
  EXPECT_FALSE(ReplyReader::json("{\"a\":\"b\0c\"}"s).has_value());
  EXPECT_FALSE(ReplyReader::json("[1] x").has_value());
  EXPECT_FALSE(ReplyReader::json("[1][2]").has_value());
  // 512 levels are the deepest accepted and 513 the first refused. The run of 100000 open brackets
  // must come back as nothing and not exhaust the stack.
  EXPECT_TRUE(ReplyReader::json(std::string(512, '[') + std::string(512, ']')).has_value());
  EXPECT_FALSE(ReplyReader::json(std::string(513, '[') + std::string(513, ']')).has_value());
  EXPECT_FALSE(ReplyReader::json(std::string(100000, '[')).has_value());
  // Brackets inside texts are not nesting.
  EXPECT_TRUE(ReplyReader::json("[\"" + std::string(600, '[') + "\"]").has_value());
}

// The reply is compared as it stands: a space, quotes or a capital letter make it false.
TEST(ReplyReaderTest, OnlyTheExactWordTrueIsAccepted) {
  struct Case {
    const char* reply;
    bool accepted;
  };
  for (const Case& c : {Case{"true", true}, Case{"\"true\"", false}, Case{"True", false}, Case{"true ", false},
                        Case{" true", false}, Case{"", false}, Case{"1", false}}) {
    EXPECT_EQ(ReplyReader::isTrue(c.reply), c.accepted) << c.reply;
  }
}

TEST(ReplyReaderTest, UrlRepliesLoseBackslashesAndQuotes) {
  EXPECT_EQ(ReplyReader::urlReply(R"("http:\/\/host\/pic.png")"), "http://host/pic.png");
  EXPECT_EQ(ReplyReader::urlReply(""), "");
}

TEST(TextDecoderTest, DecodesByTheNamedCharset) {
  const std::string latin1 = "caf\xE9";
  const std::string utf8 = "caf\xC3\xA9";
  const std::string gbk = "\xD5\xBE";  // 站
  struct Case {
    std::string body;
    const char* contentType;
    std::string text;
  };
  // The Latin-1 byte E9 becomes C3 A9, and the GBK pair D5 BE becomes 站. A lone E9 at the end is
  // not valid UTF-8, because it opens a three-byte sequence, so the last case falls back on
  // Latin-1.
  const Case cases[] = {
      {utf8, "application/json; charset=utf-8", utf8},
      {utf8, "application/json; charset=\"UTF-8\"", utf8},
      {latin1, "text/plain; charset=ISO-8859-1", utf8},
      {gbk, "text/html; charset=gbk", "站"},
      // No charset named: valid UTF-8 stays UTF-8, anything else is Latin-1.
      {"站点", "application/json", "站点"},
      {utf8, "", utf8},
      {latin1, "text/html", utf8},
  };
  for (const Case& c : cases) EXPECT_EQ(TextDecoder::decode(c.body, c.contentType), c.text) << c.contentType;
}

// Worked out, C0 AF would be a two-byte form of "/" (2F), ED A0 80 is U+D800, E7 AB lacks the last
// byte of 站 (E7 AB 99), and F5 80 80 80 would be 140000 hex.
TEST(TextDecoderTest, ValidatesUtf8) {
  EXPECT_TRUE(TextDecoder::isValidUtf8("站点 abc"));
  EXPECT_FALSE(TextDecoder::isValidUtf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(TextDecoder::isValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(TextDecoder::isValidUtf8("\xE7\xAB"));          // truncated
  EXPECT_FALSE(TextDecoder::isValidUtf8("\xF5\x80\x80\x80"));  // beyond U+10FFFF
}

}  // namespace
