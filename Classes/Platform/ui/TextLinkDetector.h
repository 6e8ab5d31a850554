#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

// Finds the web addresses and telephone numbers in a text, as a rider would
// read them: "http://…", "https://…" and "www.…" addresses without the
// punctuation that ends the sentence, and numbers of 7 to 15 digits that
// may be written with spaces, hyphens, brackets and a leading "+" (dates and
// times, whose groups are short, are not numbers).
class TextLinkDetector {
 public:
  enum Kinds : unsigned { WebAddresses = 1, PhoneNumbers = 2 };

  struct Link {
    // Byte offsets into the text.
    std::size_t start = 0;
    std::size_t length = 0;
    // What opening the link opens: "http://…" or "tel:…".
    std::string url;

    bool operator==(const Link&) const = default;
  };

  static std::vector<Link> detect(const std::string& text, unsigned kinds);

 private:
  static std::vector<Link> webAddresses(const std::string& text);
  static std::vector<Link> phoneNumbers(const std::string& text, const std::vector<Link>& taken);
};

}  // namespace ui
