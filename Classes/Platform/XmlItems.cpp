/*
 * Parses XML held in memory with libxml2, evaluates an XPath expression on it and copies out the
 * text of the matched nodes' element children.
 */
#include "XmlItems.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <limits>

std::vector<std::string> XmlItems::childTexts(std::string_view xml, const std::string& xpath) {
  std::vector<std::string> texts;
  // xmlReadMemory takes the length as an int, so a larger buffer is turned away before the cast
  // could change its size.
  if (xml.empty() || xml.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return texts;
  xmlDocPtr document = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!document) return texts;
  xmlXPathContextPtr context = xmlXPathNewContext(document);
  xmlXPathObjectPtr result =
      context ? xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.c_str()), context) : nullptr;
  if (result && result->nodesetval) {
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
      for (xmlNodePtr child = result->nodesetval->nodeTab[i]->children; child; child = child->next) {
        // Blanks and line breaks between tags are text nodes among the children and would
        // otherwise become entries.
        if (child->type != XML_ELEMENT_NODE) continue;
        // This is an allocated copy that includes nested elements' text, hence the xmlFree once it
        // is in the list.
        xmlChar* content = xmlNodeGetContent(child);
        texts.emplace_back(content ? reinterpret_cast<const char*>(content) : "");
        xmlFree(content);
      }
    }
  }
  if (result) xmlXPathFreeObject(result);
  if (context) xmlXPathFreeContext(context);
  xmlFreeDoc(document);
  return texts;
}
