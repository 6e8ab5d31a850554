/*
 * Turns a driving script into commands, one line at a time. Each line is split into words; the
 * first selects a reader, which takes what it needs from the remaining words and fills in a
 * ScriptCommand. Readers check only their own words, and parseLine() then rejects the leftovers
 * and adds the line number, the source text and the waiting mode. Most commands are found in a
 * table, while tap, expect and open have readers of their own. An error throws ScriptError and
 * ends the whole parse, so no partial list is returned.
 */
#include "ScriptParser.h"

#include "ScriptArguments.h"
#include "ScriptError.h"
#include "ScriptTokenizer.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace script {

namespace {

using Kind = ScriptCommand::Kind;
using Reader = std::function<ScriptCommand(ScriptArguments&)>;

// Fields that a reader does not set keep the defaults of ScriptCommand.
ScriptCommand make(Kind kind) {
  ScriptCommand command;
  command.kind = kind;
  return command;
}

ScriptCommand withText(Kind kind, std::string text) {
  ScriptCommand command = make(kind);
  command.text = std::move(text);
  return command;
}

ScriptCommand readType(ScriptArguments& arguments) {
  ScriptCommand command = make(Kind::Type);
  command.tag = arguments.integer("tag");
  // The text is positional and may be empty, but the quotes are required: type tag=3 "" is valid.
  command.text = arguments.positionalText("the text to type");
  return command;
}

// Serves the commands that need nothing but a field, whose tag is compulsory.
ScriptCommand readOnField(Kind kind, ScriptArguments& arguments) {
  ScriptCommand command = make(kind);
  command.tag = arguments.integer("tag");
  return command;
}

ScriptCommand readRow(ScriptArguments& arguments) {
  ScriptCommand command = make(Kind::Row);
  command.section = arguments.integer("section");
  command.row = arguments.integer("row");
  command.tag = arguments.optionalInteger("tag");
  // The integer reader accepts negative numbers, so the lower bound is enforced here. The tag is
  // optional and may have any value.
  if (command.section < 0 || command.row < 0) arguments.fail("section and row count from 0");
  return command;
}

ScriptCommand readHeader(ScriptArguments& arguments) {
  ScriptCommand command = make(Kind::Header);
  command.section = arguments.integer("section");
  command.tag = arguments.optionalInteger("tag");
  if (command.section < 0) arguments.fail("sections count from 0");
  return command;
}

// A drag of a list past its top or its end; without a tag, the top page's first list.
ScriptCommand readPull(Kind kind, ScriptArguments& arguments) {
  ScriptCommand command = make(kind);
  command.tag = arguments.optionalInteger("tag");
  return command;
}

// Where a gesture is made: on a tagged view (its centre) or at a point of the window.
void readPlace(ScriptCommand& command, ScriptArguments& arguments) {
  // The two answers are equal when both words are given or neither is, so this one comparison
  // demands exactly one of them.
  if (arguments.has("tag") == arguments.has("point")) arguments.fail("give either tag=N or point=X,Y");
  command.tag = arguments.optionalInteger("tag");
  command.point = arguments.optionalPoint("point");
}

// Without the word the duration stays empty, which is different from an explicit 0.
void readDuration(ScriptCommand& command, ScriptArguments& arguments) {
  command.duration = arguments.optionalNumber("duration");
  if (command.duration && *command.duration < 0) arguments.fail("duration= takes seconds, 0 or more");
}

ScriptCommand readDrag(ScriptArguments& arguments) {
  ScriptCommand command = make(Kind::Drag);
  readPlace(command, arguments);
  // The distance is compulsory and its parts may be negative: by=0,-200 moves towards smaller y.
  command.by = arguments.point("by");
  readDuration(command, arguments);
  return command;
}

ScriptCommand readPinch(ScriptArguments& arguments) {
  ScriptCommand command = make(Kind::Pinch);
  readPlace(command, arguments);
  auto scale = arguments.optionalNumber("scale");
  if (!scale) arguments.fail("scale=N is missing");
  // A factor of 1 keeps the size, so the scale has to be a positive ratio; 0.5 is accepted, 0 and
  // -2 are not.
  if (*scale <= 0) arguments.fail("scale= takes a number above 0");
  command.scale = *scale;
  readDuration(command, arguments);
  return command;
}

ScriptCommand readLongPress(ScriptArguments& arguments) {
  ScriptCommand command = make(Kind::LongPress);
  readPlace(command, arguments);
  readDuration(command, arguments);
  return command;
}

ScriptCommand readWait(ScriptArguments& arguments) {
  ScriptCommand command = make(Kind::Wait);
  // Zero seconds is a valid wait, unlike the limit given by within= for the waiting conditions.
  command.seconds = arguments.positionalSeconds("the time to wait");
  return command;
}

// wait-for / wait-for-not, text="…" or tag=N (wait-for also notification="…"),
// within=S: how long at the most.
ScriptCommand readWaitFor(Kind kind, ScriptArguments& arguments) {
  const bool mayNameANotification = kind == Kind::WaitFor;
  // Adds up how many conditions are present; exactly one must be. For wait-for-not a notification=
  // is not counted: alone it leaves the sum at 0 and fails here, and beside text= it is left over
  // for finish() to reject.
  const int named =
      arguments.has("tag") + arguments.has("text") + (mayNameANotification && arguments.has("notification"));
  if (named != 1)
    arguments.fail(mayNameANotification ? "give one of tag=N, text=\"...\", notification=\"...\""
                                        : "give either tag=N or text=\"...\"");
  ScriptCommand command = make(kind);
  if (arguments.has("tag")) {
    command.tag = arguments.integer("tag");
  } else if (arguments.has("text")) {
    command.text = arguments.text("text");
  } else {
    // A notification has a kind of its own, so the kind set from the command's name is replaced.
    command.kind = Kind::WaitForNotification;
    command.text = arguments.text("notification");
  }
  // Without within= the limit is 60 seconds.
  command.seconds = arguments.optionalNumber("within").value_or(ScriptCommand::kWaitForSeconds);
  if (!(command.seconds > 0)) arguments.fail("within= takes seconds above 0");
  return command;
}

// location LAT LON: the device's position in decimal degrees.
ScriptCommand readLocation(ScriptArguments& arguments) {
  ScriptCommand command = make(Kind::Location);
  auto degrees = [&arguments](const std::string& what, double limit) {
    // Read as a word because positionalSeconds() would refuse the negative degrees of south and
    // west.
    const std::string word = arguments.positionalWord(what);
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The comparison is negated so that nan, which from_chars accepts, fails as well. A value of
    // 91 is refused as a latitude but allowed as a longitude.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) <= limit)) {
      arguments.fail(what + " must be degrees from -" + std::to_string(static_cast<int>(limit)) + " to " +
                     std::to_string(static_cast<int>(limit)) + ", not \"" + word + "\"");
    }
    return value;
  };
  // Words are taken in the order they are asked for, so the latitude has to be read before the
  // longitude.
  command.position.latitude = degrees("the latitude", 90);
  command.position.longitude = degrees("the longitude", 180);
  return command;
}

// Built once, on first use. A new command with a simple form needs an entry here, and its kind
// must be listed in isAction() if it is not an action, since kinds count as actions by default.
const std::map<std::string, Reader>& readers() {
  static const std::map<std::string, Reader> table{
      {"type", readType},
      {"return", [](ScriptArguments& a) { return readOnField(Kind::Return, a); }},
      {"clear", [](ScriptArguments& a) { return readOnField(Kind::Clear, a); }},
      {"row", readRow},
      {"header", readHeader},
      {"alert", [](ScriptArguments& a) { return withText(Kind::Alert, a.positionalText("the button title")); }},
      {"expect-not", [](ScriptArguments& a) { return withText(Kind::ExpectNotText, a.text("text")); }},
      {"back", [](ScriptArguments&) { return make(Kind::Back); }},
      {"home", [](ScriptArguments&) { return make(Kind::Home); }},
      {"background", [](ScriptArguments&) { return make(Kind::Background); }},
      {"foreground", [](ScriptArguments&) { return make(Kind::Foreground); }},
      {"wait", readWait},
      {"wait-for", [](ScriptArguments& a) { return readWaitFor(Kind::WaitFor, a); }},
      {"wait-for-not", [](ScriptArguments& a) { return readWaitFor(Kind::WaitForNot, a); }},
      {"pull-down", [](ScriptArguments& a) { return readPull(Kind::PullDown, a); }},
      {"pull-up", [](ScriptArguments& a) { return readPull(Kind::PullUp, a); }},
      {"drag", readDrag},
      {"pinch", readPinch},
      {"long-press", readLongPress},
      {"open-notification",
       [](ScriptArguments& a) {
         return withText(Kind::OpenNotification, a.positionalText("the notification's text"));
       }},
      {"dump", [](ScriptArguments& a) { return withText(Kind::Dump, a.positionalWord("the file")); }},
      {"shot", [](ScriptArguments& a) { return withText(Kind::Shot, a.positionalWord("the file")); }},
      {"voice", [](ScriptArguments& a) { return withText(Kind::Voice, a.positionalText("what was said")); }},
      {"scan", [](ScriptArguments& a) { return withText(Kind::Scan, a.positionalWord("the picture file")); }},
      {"location", readLocation},
  };
  return table;
}

// `nowait`, bare, as the last word of the line.
bool endsWithNoWait(const std::vector<ScriptToken>& tokens) {
  if (tokens.empty()) return false;
  const ScriptToken& last = tokens.back();
  // Quotes or a key make the word ordinary input, so type tag=3 "nowait" types that text and still
  // waits for requests.
  return !last.key && !last.quoted && last.value == ScriptCommand::kNoWait;
}

// Strips the carriage return too, so lines ending in CR LF give a clean source text. The result is
// a view into the line, and parseLine() copies it into the command.
std::string_view trimmed(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

}  // namespace

std::optional<ScriptCommand> ScriptParser::parseLine(std::string_view line, int lineNumber) {
  std::vector<ScriptToken> tokens = ScriptTokenizer::split(line, lineNumber);
  // A line that yields no words gives no command and no error.
  if (tokens.empty()) return std::nullopt;
  // A copy, because erasing the first word shifts the others into its place.
  const ScriptToken head = tokens.front();
  if (head.key || head.quoted) throw ScriptError(lineNumber, "a line starts with a command name");
  tokens.erase(tokens.begin());
  const bool noWait = endsWithNoWait(tokens);
  // Removed before the readers run, or it would be taken as a positional word or reported as
  // unexpected. Thus tap tag=5 nowait reaches the reader with tag=5 alone, and the command is a
  // TapTag that does not wait for requests.
  if (noWait) tokens.pop_back();
  ScriptArguments arguments(head.value, lineNumber, std::move(tokens));
  ScriptCommand command = read(head.value, arguments);
  // Must follow the reader, since only then do the untaken words show what the command does not
  // understand.
  arguments.finish();
  // Checked after reading because the answer depends on the kind the reader chose.
  if (noWait && !command.isAction()) arguments.fail(std::string(ScriptCommand::kNoWait) + " follows only an action");
  command.waitsForRequests = !noWait;
  command.line = lineNumber;
  command.source = std::string(trimmed(line));
  return command;
}

std::vector<ScriptCommand> ScriptParser::parse(std::string_view script) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  std::size_t start = 0;
  // The comparison includes the size so that a last line without a newline, or an empty one, is
  // still visited. For a script of two one-letter lines, size 3, start goes 0, 2, 4 and the loop
  // ends.
  while (start <= script.size()) {
    // On the last line find() gives npos, which the minimum turns into the end of the script.
    const std::size_t end = std::min(script.find('\n', start), script.size());
    // Blank lines are counted too, so reported numbers match the script as written.
    ++lineNumber;
    if (auto command = parseLine(script.substr(start, end - start), lineNumber))
      commands.push_back(std::move(*command));
    start = end + 1;
  }
  return commands;
}

ScriptCommand ScriptParser::read(const std::string& name, ScriptArguments& arguments) {
  if (name == "tap") return readTap(arguments);
  if (name == "expect") return readExpect(arguments);
  if (name == "open") return readOpen(arguments);
  const auto& table = readers();
  // Names match exactly, including upper and lower case.
  if (auto reader = table.find(name); reader != table.end()) return reader->second(arguments);
  arguments.fail("unknown command");
}

ScriptCommand ScriptParser::readTap(ScriptArguments& arguments) {
  if (arguments.has("point")) {
    // A point is handled first and excludes the other two, which leaves a plain choice between tag
    // and text below.
    if (arguments.has("tag") || arguments.has("text")) arguments.fail("point=X,Y takes neither tag= nor text=");
    ScriptCommand command = make(Kind::TapPoint);
    command.point = arguments.point("point");
    return command;
  }
  if (arguments.has("tag") == arguments.has("text")) arguments.fail("give either tag=N or text=\"...\"");
  if (arguments.has("tag")) {
    ScriptCommand command = make(Kind::TapTag);
    command.tag = arguments.integer("tag");
    return command;
  }
  return withText(Kind::TapText, arguments.text("text"));
}

ScriptCommand ScriptParser::readExpect(ScriptArguments& arguments) {
  static const std::map<std::string, Kind> kinds{{"alert", Kind::ExpectAlert},
                                                 {"text", Kind::ExpectText},
                                                 {"toast", Kind::ExpectToast},
                                                 {"title", Kind::ExpectTitle},
                                                 {"notification", Kind::ExpectNotification},
                                                 {"sound", Kind::ExpectSound}};
  std::string choices;
  for (const auto& [key, kind] : kinds) {
    // The first key found in the map's alphabetical order decides the kind. With text="A"
    // title="B" the text is taken, and finish() then rejects title=.
    if (arguments.has(key)) return withText(kind, arguments.text(key));
    // Collects the keys for the error message, which is only reached when none of them was given.
    choices += (choices.empty() ? "" : ", ") + key + "=";
  }
  arguments.fail("give one of " + choices);
}

ScriptCommand ScriptParser::readOpen(ScriptArguments& arguments) {
  ScriptCommand command = make(Kind::Open);
  command.text = arguments.positionalWord("the page class");
  // Takes every word with a key as a page input, so a misspelt key is not noticed here. Keys are
  // unique by now, because ScriptArguments refuses duplicates, and no input overwrites another.
  for (auto& [key, value] : arguments.remainingValues()) command.inputs[key] = value;
  return command;
}

}  // namespace script
