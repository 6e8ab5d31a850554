/*
 * Scans a text for web addresses and telephone numbers and returns them as byte ranges with the
 * URL each one opens. Web addresses are found first, and their ranges are handed to the number
 * scan so that digits inside an address never become a second link. Both scans move left to right,
 * take the longest run of permitted characters, trim its end and then test what remains. The
 * merged list is sorted by position, and its ranges do not overlap.
 */
#include "ui/TextLinkDetector.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace ui {

namespace {

bool isAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The characters an address may hold (RFC 3986), ASCII only: a Chinese
// character or full-width punctuation ends it.
bool isAddressChar(char c) {
  return isAsciiAlnum(c) || std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

// The prefix must be given in lower case, since only the text's side is folded. The position must
// not lie past the text's end, or the unsigned subtraction wraps.
bool startsWithNoCase(const std::string& text, std::size_t at, const char* prefix) {
  const std::size_t length = std::strlen(prefix);
  if (text.size() - at < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  }
  return true;
}

// Both ranges exclude their end: a link at 5 of length 3 covers bytes 5 to 7, so a range that
// starts at 8 does not overlap it.
bool overlaps(const TextLinkDetector::Link& link, std::size_t start, std::size_t end) {
  return start < link.start + link.length && link.start < end;
}

// Whether the digit groups of a number (split at its separators) look like
// a telephone number rather than a date or a time: no group of two digits
// or fewer beside another group.
bool hasPhoneGroups(const std::string& number) {
  std::vector<std::size_t> groups;
  std::size_t run = 0;
  for (char c : number) {
    if (isDigit(c)) {
      ++run;
    } else if (run > 0) {
      groups.push_back(run);
      run = 0;
    }
  }
  if (run > 0) groups.push_back(run);
  if (groups.size() == 1) return true;
  // "138-1234-5678" has groups of 3, 4 and 4 and passes; "2024-01-15" has 4, 2 and 2 and fails. A
  // leading "+" lets a short country code through, as in "+86 138 1234 5678".
  return std::none_of(groups.begin(), groups.end(), [](std::size_t g) { return g <= 2; }) ||
         (number.front() == '+' && groups.front() <= 3);
}

}  // namespace

std::vector<TextLinkDetector::Link> TextLinkDetector::detect(const std::string& text, unsigned kinds) {
  std::vector<Link> links;
  if (kinds & WebAddresses) links = webAddresses(text);
  if (kinds & PhoneNumbers) {
    // With web addresses switched off the list is still empty here, so digits inside an address
    // can then be found as a number.
    auto numbers = phoneNumbers(text, links);
    links.insert(links.end(), numbers.begin(), numbers.end());
  }
  std::sort(links.begin(), links.end(), [](const Link& a, const Link& b) { return a.start < b.start; });
  return links;
}

std::vector<TextLinkDetector::Link> TextLinkDetector::webAddresses(const std::string& text) {
  std::vector<Link> links;
  std::size_t at = 0;
  while (at < text.size()) {
    const bool schemed = startsWithNoCase(text, at, "http://") || startsWithNoCase(text, at, "https://");
    const bool bare = !schemed && startsWithNoCase(text, at, "www.");
    const bool wordStart = at == 0 || !isAsciiAlnum(text[at - 1]);
    if (!(schemed || bare) || !wordStart) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && isAddressChar(text[end])) ++end;
    // Punctuation that closes a sentence or a bracket is not part of the address.
    while (end > at && std::strchr(".,;:!?'\")]", text[end - 1]) != nullptr) --end;
    const std::string address = text.substr(at, end - at);
    // Trimming stops at a slash at the latest, so the "//" of a schemed address is still there to
    // find.
    const std::size_t hostStart = schemed ? address.find("//") + 2 : 0;
    if (address.size() > hostStart && isAsciiAlnum(address[hostStart]) && address.find('.', hostStart) != std::string::npos) {
      links.push_back({at, end - at, bare ? "http://" + address : address});
    }
    at = std::max(end, at + 1);
  }
  return links;
}

std::vector<TextLinkDetector::Link> TextLinkDetector::phoneNumbers(const std::string& text,
                                                                   const std::vector<Link>& taken) {
  std::vector<Link> links;
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    const bool canStart = isDigit(c) || ((c == '+' || c == '(') && at + 1 < text.size() && isDigit(text[at + 1]));
    // Digits that follow a letter, a digit or a dot are the tail of something else, such as a
    // product code or a decimal fraction.
    if (!canStart || (at > 0 && (isAsciiAlnum(text[at - 1]) || text[at - 1] == '.'))) {
      ++at;
      continue;
    }
    std::size_t end = at;
    std::string digits;
    while (end < text.size() && (isDigit(text[end]) || std::strchr(" -()+", text[end]) != nullptr)) {
      // A "+" is only valid in front, so a later one ends this number and may start the next.
      if (text[end] == '+' && end != at) break;
      if (isDigit(text[end])) digits += text[end];
      ++end;
    }
    // The number ends with its last digit.
    while (end > at && !isDigit(text[end - 1])) --end;
    std::string number = text.substr(at, end - at);
    if (!hasPhoneGroups(number)) {
      // A number followed by other figures ("13812345678 12"): its first group alone.
      end = at + number.find_first_not_of("0123456789", isDigit(c) ? 0 : 1);
      if (end < at) end = text.size();
      number = text.substr(at, end - at);
      digits = number.substr(isDigit(c) ? 0 : 1);
    }
    // A number that runs into a letter or a decimal part is refused, as in "1234567.5"; the full
    // stop of a sentence after it does no harm.
    const bool glued =
        end < text.size() && (isAsciiAlnum(text[end]) || (text[end] == '.' && end + 1 < text.size() && isDigit(text[end + 1])));
    const bool free = std::none_of(taken.begin(), taken.end(), [&](const Link& l) { return overlaps(l, at, end); });
    if (!glued && free && digits.size() >= 7 && digits.size() <= 15 && hasPhoneGroups(number)) {
      // Separators are dropped and only a leading "+" is kept: "+86 138-1234-5678" opens
      // "tel:+8613812345678".
      links.push_back({at, end - at, "tel:" + std::string(c == '+' ? "+" : "") + digits});
    }
    // Moves on by at least one byte, then past the letters and digits that adjoin, so that the
    // rest of a refused run is not tried as a number of its own.
    at = std::max(end, at + 1);
    while (at < text.size() && isAsciiAlnum(text[at])) ++at;
  }
  return links;
}

}  // namespace ui
