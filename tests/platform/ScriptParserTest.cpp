/*
 * Feeds short scripts to the parser and checks either the commands it builds or the exact message
 * it throws. Good lines go through parsed(), which insists on getting a command, and bad scripts
 * through errorOf(), which turns the thrown error into a string that can be compared. Many tests
 * are tables, so a new case is usually one more row. Messages are compared whole, line number and
 * punctuation included, so rewording one in the parser means changing it here too.
 */
#include "ScriptError.h"
#include "ScriptParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using script::ScriptCommand;
using script::ScriptError;
using script::ScriptParser;
using Kind = ScriptCommand::Kind;

ScriptCommand parsed(const std::string& line) {
  auto command = ScriptParser::parseLine(line, 1);
  if (!command) throw std::runtime_error("no command in: " + line);
  return *command;
}

// The reason the parser gives for a script, or nothing when it reads.
std::optional<std::string> errorOf(const std::string& script) {
  // Only a ScriptError counts as an answer; another kind of exception escapes and fails the test.
  try {
    ScriptParser::parse(script);
  } catch (const ScriptError& error) {
    // The message is copied because the error object is gone once the handler ends.
    return std::string(error.what());
  }
  return std::nullopt;
}

TEST(ScriptParserTest, ReadsEveryCommandOfTheLanguage) {
  // An empty tag means the line named none, which is not the same as tag 0. The text field serves
  // for whatever text a command carries: a label, typed words, a file path or spoken words.
  struct Case {
    const char* line;
    Kind kind;
    std::optional<int> tag;
    std::string text;
  };
  // The compiler removes its own escapes first, so the row with "二楼\\n南门" gives the parser a
  // backslash and an n, which must come back as one line break. After expect the key picks the
  // kind, while wait-for keeps one kind for text= and tag= and has another for notification=. An
  // empty quoted text is allowed for voice, though tap refuses one. File paths may stand bare, but
  // need quotes when they hold a blank.
  const Case cases[] = {
      {"tap tag=101", Kind::TapTag, 101, ""},
      {"tap text=\"实时 公交\"", Kind::TapText, std::nullopt, "实时 公交"},
      {"type tag=3 \"13路\"", Kind::Type, 3, "13路"},
      {"type tag=3 \"二楼\\n南门\"", Kind::Type, 3, "二楼\n南门"},
      {"clear tag=3", Kind::Clear, 3, ""},
      {"return tag=3", Kind::Return, 3, ""},
      {"alert \"确定\"", Kind::Alert, std::nullopt, "确定"},
      {"expect alert=\"到站提醒\"", Kind::ExpectAlert, std::nullopt, "到站提醒"},
      {"expect text=\"暂无数据\"", Kind::ExpectText, std::nullopt, "暂无数据"},
      {"expect-not text=\"请稍后...\"", Kind::ExpectNotText, std::nullopt, "请稍后..."},
      {"expect toast=\"网络连接不畅\"", Kind::ExpectToast, std::nullopt, "网络连接不畅"},
      {"expect title=\"掌上公交\"", Kind::ExpectTitle, std::nullopt, "掌上公交"},
      {"expect notification=\"13路即将到站\"", Kind::ExpectNotification, std::nullopt, "13路即将到站"},
      {"expect sound=\"shengyin\"", Kind::ExpectSound, std::nullopt, "shengyin"},
      {"wait-for text=\"到站提醒\"", Kind::WaitFor, std::nullopt, "到站提醒"},
      {"wait-for-not tag=1987", Kind::WaitForNot, 1987, ""},
      {"wait-for notification=\"13路即将到站\"", Kind::WaitForNotification, std::nullopt, "13路即将到站"},
      {"pull-down tag=4", Kind::PullDown, 4, ""},
      {"pull-up", Kind::PullUp, std::nullopt, ""},
      {"back", Kind::Back, std::nullopt, ""},
      {"home", Kind::Home, std::nullopt, ""},
      {"background", Kind::Background, std::nullopt, ""},
      {"foreground", Kind::Foreground, std::nullopt, ""},
      {"dump out/tree.json", Kind::Dump, std::nullopt, "out/tree.json"},
      {"shot \"home page.png\"", Kind::Shot, std::nullopt, "home page.png"},
      {"voice \"13路\"", Kind::Voice, std::nullopt, "13路"},
      {"voice \"\"", Kind::Voice, std::nullopt, ""},
      {"scan pictures/station.png", Kind::Scan, std::nullopt, "pictures/station.png"},
      {"scan \"my pictures/a.png\"", Kind::Scan, std::nullopt, "my pictures/a.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ScriptCommand command = parsed(c.line);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.tag, c.tag);
    EXPECT_EQ(command.text, c.text);
    // The source must be the line exactly as written, with its quotes and escapes still in place.
    EXPECT_EQ(command.source, c.line);
  }
}

TEST(ScriptParserTest, ReadsRowsHeadersWaitsAndPageInputs) {
  // Section, row and tag have different values, so a mix-up between the keys would show.
  const ScriptCommand row = parsed("row section=1 row=4 tag=7");
  EXPECT_EQ(row.kind, Kind::Row);
  EXPECT_EQ(row.section, 1);
  EXPECT_EQ(row.row, 4);
  EXPECT_EQ(row.tag, 7);
  // The keys may come in either order, and a row without tag= leaves the tag empty.
  EXPECT_EQ(parsed("row row=0 section=2").tag, std::nullopt);

  const ScriptCommand header = parsed("header section=3");
  EXPECT_EQ(header.kind, Kind::Header);
  EXPECT_EQ(header.section, 3);

  EXPECT_DOUBLE_EQ(parsed("wait 2.5").seconds, 2.5);
  EXPECT_DOUBLE_EQ(parsed("wait 0").seconds, 0);
  EXPECT_DOUBLE_EQ(parsed("wait-for tag=3 within=90").seconds, 90);
  // Without within= the command falls back to the default wait. A plain wait and within= fill the
  // same seconds field.
  EXPECT_DOUBLE_EQ(parsed("wait-for-not text=\"请稍后...\"").seconds, ScriptCommand::kWaitForSeconds);

  // Unquoted inputs take their own types: 3 becomes a number, true a boolean and null a null. The
  // null is really stored under its key, since at() would throw for a key that is absent.
  const ScriptCommand open = parsed("open EveryBusInZhanDianPage StationID=\"1024\" count=3 isOpen=true memo=null");
  EXPECT_EQ(open.kind, Kind::Open);
  EXPECT_EQ(open.text, "EveryBusInZhanDianPage");
  EXPECT_EQ(open.inputs.at("StationID"), Json("1024"));  // quoted: stays a text
  EXPECT_EQ(open.inputs.at("count"), Json(3));
  EXPECT_EQ(open.inputs.at("isOpen"), Json(true));
  EXPECT_TRUE(open.inputs.at("memo").is_null());
}

// `nowait` ends an action whose requests the runner does not wait for; as
// a quoted text, or after a check or a wait, it is no such word.
TEST(ScriptParserTest, ReadsNoWaitAtTheEndOfAnActionOnly) {
  const ScriptCommand header = parsed("header section=7 nowait");
  EXPECT_EQ(header.kind, Kind::Header);
  EXPECT_EQ(header.section, 7);
  EXPECT_FALSE(header.waitsForRequests);
  const ScriptCommand tap = parsed("tap text=\"刷新\" nowait");
  EXPECT_EQ(tap.text, "刷新");
  EXPECT_FALSE(tap.waitsForRequests);
  EXPECT_FALSE(parsed("open EachBusListPage RouteID=\"12\" nowait").waitsForRequests);
  // Waiting is the default, so a line has to ask for the other behaviour.
  EXPECT_TRUE(parsed("header section=7").waitsForRequests);
  const ScriptCommand quoted = parsed("tap text=\"nowait\"");
  EXPECT_EQ(quoted.text, "nowait");
  EXPECT_TRUE(quoted.waitsForRequests);

  // The same word gets a different refusal by its place: after a check or a wait it is named as
  // misplaced, at the start it is taken for a command, and in the middle of an action it is an
  // unexpected word.
  EXPECT_EQ(errorOf("expect text=\"13路\" nowait"), "line 1: expect: nowait follows only an action");
  EXPECT_EQ(errorOf("wait-for text=\"13路\" nowait"), "line 1: wait-for: nowait follows only an action");
  EXPECT_EQ(errorOf("nowait header section=7"), "line 1: nowait: unknown command");
  EXPECT_EQ(errorOf("header nowait section=7"), "line 1: header: unexpected \"nowait\"");
}

TEST(ScriptParserTest, ReadsPointsAndGestures) {
  const ScriptCommand tap = parsed("tap point=30,110.5");
  EXPECT_EQ(tap.kind, Kind::TapPoint);
  EXPECT_EQ(tap.point, (ui::Point{30, 110.5}));

  const ScriptCommand drag = parsed("drag point=160,300 by=0,-250.5 duration=0.5");
  EXPECT_EQ(drag.kind, Kind::Drag);
  EXPECT_EQ(drag.point, (ui::Point{160, 300}));
  EXPECT_EQ(drag.by, (ui::Point{0, -250.5}));
  // The duration is optional, so it is compared with EXPECT_EQ. That works on exact values because
  // 0.5 has an exact binary form.
  EXPECT_EQ(drag.duration, 0.5);
  const ScriptCommand dragTag = parsed("drag tag=7 by=-100,0");
  EXPECT_EQ(dragTag.tag, 7);
  // A drag aimed at a tag leaves the point empty, so the absence cannot be mistaken for the corner
  // 0,0.
  EXPECT_FALSE(dragTag.point);
  EXPECT_FALSE(dragTag.duration) << "the driver's own time";

  const ScriptCommand pinch = parsed("pinch tag=8 scale=2.5");
  EXPECT_EQ(pinch.kind, Kind::Pinch);
  EXPECT_EQ(pinch.tag, 8);
  EXPECT_DOUBLE_EQ(pinch.scale, 2.5);

  const ScriptCommand press = parsed("long-press point=10,20 duration=1");
  EXPECT_EQ(press.kind, Kind::LongPress);
  EXPECT_EQ(press.point, (ui::Point{10, 20}));
  EXPECT_EQ(press.duration, 1.0);

  const ScriptCommand open = parsed("open-notification \"12路即将到站\"");
  EXPECT_EQ(open.kind, Kind::OpenNotification);
  EXPECT_EQ(open.text, "12路即将到站");
}

TEST(ScriptParserTest, RefusesBadPointsAndGestures) {
  struct Case {
    const char* script;
    const char* error;
  };
  // A drag or a long press needs exactly one target, so both none and two are refused with the
  // same words. The limits differ: a duration may be 0, but a scale must be above 0. A quoted
  // "1,2" is refused although its numbers are fine, because a point has to be written without
  // quotes.
  const Case cases[] = {
      {"tap point=30", "line 1: tap: point= needs two numbers X,Y, not \"30\""},
      {"tap point=a,b", "line 1: tap: point= needs two numbers X,Y, not \"a,b\""},
      {"tap point=\"1,2\"", "line 1: tap: point= needs two numbers X,Y, not \"1,2\""},
      {"tap point=1,2 tag=3", "line 1: tap: point=X,Y takes neither tag= nor text="},
      {"drag by=0,10", "line 1: drag: give either tag=N or point=X,Y"},
      {"drag tag=1 point=1,2 by=0,10", "line 1: drag: give either tag=N or point=X,Y"},
      {"drag tag=1", "line 1: drag: by=X,Y is missing"},
      {"drag tag=1 by=0,10 duration=-1", "line 1: drag: duration= takes seconds, 0 or more"},
      {"drag tag=1 by=0,10 duration=soon", "line 1: drag: duration= needs a number, not \"soon\""},
      {"pinch tag=1", "line 1: pinch: scale=N is missing"},
      {"pinch tag=1 scale=0", "line 1: pinch: scale= takes a number above 0"},
      {"long-press", "line 1: long-press: give either tag=N or point=X,Y"},
      {"long-press tag=1 by=0,1", "line 1: long-press: unexpected by="},
      {"open-notification", "line 1: open-notification: the notification's text in double quotes is missing"},
  };
  for (const auto& c : cases) {
    // A script that parses gives an empty optional, so one accepted by mistake fails here as a
    // mismatch and is printed.
    EXPECT_EQ(errorOf(c.script), std::optional<std::string>(c.error)) << c.script;
  }
}

TEST(ScriptParserTest, SkipsCommentsAndBlankLinesAndNumbersLinesFromOne) {
  const auto commands = ScriptParser::parse(
      "# the home page\n"
      "\n"
      "   \t\n"
      "wait 3   # past the splash\n"
      "tap text=\"#1 路\"\r\n"
      "expect text=\"say \\\"hi\\\" \\\\ bye\"");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].line, 4);
  // The trailing remark stays in the source even though the command ignores it.
  EXPECT_EQ(commands[0].source, "wait 3   # past the splash");
  EXPECT_EQ(commands[1].line, 5);
  // Inside quotes a # is ordinary text and starts no remark. This line also ends in a carriage
  // return and a line feed, and the return must not turn into a stray argument.
  EXPECT_EQ(commands[1].text, "#1 路");
  // The parser sees \"hi\" and a doubled backslash, and must give back bare quotes and a single
  // backslash.
  EXPECT_EQ(commands[2].text, "say \"hi\" \\ bye");
}

TEST(ScriptParserTest, RefusesBadLinesNamingTheLineAndTheReason) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"jump", "line 1: jump: unknown command"},
      {"wait 1\n\ntap", "line 3: tap: give either tag=N or text=\"...\""},
      {"tap tag=1 text=\"a\"", "line 1: tap: give either tag=N or text=\"...\""},
      {"tap tag=x", "line 1: tap: tag= needs a whole number, not \"x\""},
      {"tap tag=\"5\"", "line 1: tap: tag= takes a number without quotes"},
      {"tap tag=5 tag=6", "line 1: tap: tag= is given twice"},
      {"tap text=\"\"", "line 1: tap: text= takes a text that is not empty"},
      {"type tag=3 13路", "line 1: type: the text to type must be in double quotes"},
      {"type \"13路\"", "line 1: type: tag=N is missing"},
      {"row section=0", "line 1: row: row=N is missing"},
      {"row section=-1 row=0", "line 1: row: section and row count from 0"},
      {"wait", "line 1: wait: the time to wait is missing"},
      {"wait -1", "line 1: wait: the time to wait must be a number of seconds (0 or more), not \"-1\""},
      {"wait soon", "line 1: wait: the time to wait must be a number of seconds (0 or more), not \"soon\""},
      {"wait-for", "line 1: wait-for: give one of tag=N, text=\"...\", notification=\"...\""},
      {"wait-for-not notification=\"13路即将到站\"", "line 1: wait-for-not: give either tag=N or text=\"...\""},
      {"wait-for-not tag=3 text=\"13路\"", "line 1: wait-for-not: give either tag=N or text=\"...\""},
      {"wait-for tag=3 within=0", "line 1: wait-for: within= takes seconds above 0"},
      {"expect", "line 1: expect: give one of alert=, notification=, sound=, text=, title=, toast="},
      {"expect colour=\"red\"", "line 1: expect: give one of alert=, notification=, sound=, text=, title=, toast="},
      {"back now", "line 1: back: unexpected \"now\""},
      {"home tag=3", "line 1: home: unexpected tag="},
      {"open", "line 1: open: the page class is missing"},
      {"voice", "line 1: voice: what was said in double quotes is missing"},
      {"voice 13路", "line 1: voice: what was said must be in double quotes"},
      {"voice \"13路\" \"14路\"", "line 1: voice: unexpected \"14路\""},
      {"scan", "line 1: scan: the picture file is missing"},
      {"scan a.png b.png", "line 1: scan: unexpected \"b.png\""},
      {"open Page key=[1]", "line 1: open: key= takes a text in double quotes, a number, true, false or null"},
      {"dump", "line 1: dump: the file is missing"},
      {"\"tap\"", "line 1: a line starts with a command name"},
      {"alert \"确定", "line 1: the quoted text is not closed"},
      {"alert \"a\\t\"", "line 1: unknown escape \\t (only \\\", \\\\ and \\n)"},
      {"clear", "line 1: clear: tag=N is missing"},
      {"tap text=\"a\"b", "line 1: text right after a closing quote: leave a blank"},
      {"tap te\"xt", "line 1: a quote inside a word: put the whole text in quotes"},
      {"tap =5", "line 1: a key is missing before '='"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorOf(c.script), std::optional<std::string>(c.error)) << c.script;
  }
}

TEST(ScriptParserTest, ReadsTheDevicePositionInDegreesAndRefusesPointsOffTheEarth) {
  // The second line is negative in both places, so a minus sign lost from either number would
  // show.
  const auto commands = ScriptParser::parse("location 32.04 118.78\nlocation -33.9 -151.2");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Location);
  EXPECT_DOUBLE_EQ(commands[0].position.latitude, 32.04);
  EXPECT_DOUBLE_EQ(commands[0].position.longitude, 118.78);
  EXPECT_DOUBLE_EQ(commands[1].position.latitude, -33.9);
  EXPECT_DOUBLE_EQ(commands[1].position.longitude, -151.2);

  // Each number is checked against its own range: 91 is too far for a latitude, and 180.5 for a
  // longitude. The word nan needs its own row because it compares false with both limits, so a
  // check for "below -90 or above 90" would let it through. A decimal comma is refused outright
  // and not cut down to 32.
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"location 32.04", "line 1: location: the longitude is missing"},
      {"location 91 118", "line 1: location: the latitude must be degrees from -90 to 90, not \"91\""},
      {"location 32 180.5", "line 1: location: the longitude must be degrees from -180 to 180, not \"180.5\""},
      {"location 32,04 118", "line 1: location: the latitude must be degrees from -90 to 90, not \"32,04\""},
      {"location nan 118", "line 1: location: the latitude must be degrees from -90 to 90, not \"nan\""},
      {"location 32 118 7", "line 1: location: unexpected \"7\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorOf(c.script), std::optional<std::string>(c.error)) << c.script;
  }
}

TEST(ScriptParserTest, TheFirstBadLineStopsTheWholeScript) {
  EXPECT_EQ(errorOf("back\nhome\nwait x\njump"),
            "line 3: wait: the time to wait must be a number of seconds (0 or more), not \"x\"");
}

}  // namespace
