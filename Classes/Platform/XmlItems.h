#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads an XML document and lists the text of every child element of every
// node that an XPath expression matches, in document order. A document that
// cannot be read gives an empty list. Entities are not expanded and nothing
// is fetched from the network.
class XmlItems {
 public:
  static std::vector<std::string> childTexts(std::string_view xml, const std::string& xpath);
};
