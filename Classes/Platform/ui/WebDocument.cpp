/*
 * Wraps a litehtml document: parses the HTML with a default style sheet, lays it out for a
 * viewport, draws it, and answers questions about its links, anchors and text. The container
 * serves litehtml's callbacks and resolves addresses, so it is made before the document and must
 * outlive it. Call layout before drawing or asking for positions, since sizes, hit tests and
 * anchor offsets come from the last render. The queries walk the element tree through small
 * helpers that search down for a match or climb up to an enclosing link.
 */
#include "ui/WebDocument.h"

#include "ui/WebDocumentContainer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// How elements look unless the page says otherwise: block elements, the
// spacing of paragraphs, headings and lists, bold and italic runs, links,
// tables (a border attribute rules every cell, as browsers do), and pictures
// that never overflow the page's width.
constexpr const char* kDefaultStyleSheet = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, article, aside, footer, header, nav, section, figure,
figcaption, main { display: block; }
head, style, script, title, meta, link, base { display: none; }
html { color: black; }
body { margin: 8px; line-height: 1.4; }
p { margin: 0.8em 0; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.83em 0; font-weight: bold; }
h4 { font-size: 1em; margin: 1.12em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.5em 0; font-weight: bold; }
h6 { font-size: 0.75em; margin: 1.67em 0; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; margin: 1em 0; }
blockquote { margin: 1em 24px; }
center { text-align: center; }
hr { border: 1px inset gray; margin: 0.5em 0; height: 0; }
a:link, a { color: #0645ad; text-decoration: underline; }
ul, ol, menu, dir { margin: 0.8em 0; padding-left: 28px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; margin: 0; }
ol ol, ul ol { margin: 0; }
li { display: list-item; }
dd { margin-left: 28px; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 2px 4px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
table[border] { border-style: solid; border-color: gray; }
table[border] td, table[border] th { border: 1px solid gray; }
table[border="0"], table[border="0"] td, table[border="0"] th { border-style: none; }
col { display: table-column; }
colgroup { display: table-column-group; }
img { display: inline-block; max-width: 100%; }
br { display: block; }
)css";

// The style sheet is parsed once, on the first call, and the context then lives as long as the
// program, so documents may keep its address.
litehtml::context& sharedContext() {
  static litehtml::context context = [] {
    litehtml::context made;
    made.load_master_stylesheet(kDefaultStyleSheet);
    return made;
  }();
  return context;
}

std::string collapseWhiteSpace(const std::string& text) {
  std::string collapsed;
  bool space = false;
  for (unsigned char c : text) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f') {
      // A blank is only remembered here and written before the next visible character, so leading
      // and trailing ones vanish: " a \n b " becomes "a b". A no-break space is not in the list
      // and stays.
      space = !collapsed.empty();
      continue;
    }
    if (space) collapsed += ' ';
    space = false;
    collapsed += static_cast<char>(c);
  }
  return collapsed;
}

// The first element, in document order, for which the test holds.
template <class Test>
litehtml::element::ptr findElement(const litehtml::element::ptr& element, const Test& test) {
  // Tests the element before its children, which gives document order and lets the search stop at
  // the first match.
  if (test(*element)) return element;
  for (std::size_t i = 0; i < element->get_children_count(); ++i) {
    if (auto found = findElement(element->get_child(static_cast<int>(i)), test)) return found;
  }
  return nullptr;
}

bool isTag(const litehtml::element& element, std::string_view name) {
  const char* tag = element.get_tagName();
  return tag && name == tag;
}

// A hit usually lands on something inside the link, such as bold text, so the search climbs from
// there. An anchor without an href is passed over.
litehtml::element::ptr linkElement(litehtml::element::ptr element) {
  for (; element; element = element->parent()) {
    if (isTag(*element, "a") && element->get_attr("href")) return element;
  }
  return nullptr;
}

bool isInline(litehtml::style_display display) {
  return display == litehtml::display_inline || display == litehtml::display_inline_text ||
         display == litehtml::display_inline_block || display == litehtml::display_inline_table;
}

// Each element's text, in document order, with the text of elements that
// are not shown (style, script) left out.
void collectText(const litehtml::element::ptr& element, std::string& text) {
  // Returns before looking at the children, so everything below a hidden element is left out as
  // well.
  if (element->get_display() == litehtml::display_none) return;
  // Only leaves add text; asking a parent too could repeat what its children give.
  if (element->get_children_count() == 0) {
    element->get_text(text);
    return;
  }
  for (std::size_t i = 0; i < element->get_children_count(); ++i) {
    const auto child = element->get_child(static_cast<int>(i));
    collectText(child, text);
    // Keeps words of neighbouring blocks apart: paragraphs "One" and "Two" read "One Two", not
    // "OneTwo". Doubled spaces are collapsed later by text().
    if (!isInline(child->get_display())) text += ' ';
  }
}

}  // namespace

WebDocument::WebDocument(const std::string& html, const std::string& baseUrl, WebPictureLoader& pictures)
    : container_(std::make_unique<WebDocumentContainer>(pictures)) {
  // Set before parsing, because litehtml can call the container while it creates the document.
  container_->setBaseUrl(baseUrl);
  document_ = litehtml::document::createFromUTF8(html.c_str(), container_.get(), &sharedContext());
}

WebDocument::~WebDocument() {
  // The document gives its fonts back to the container as it goes.
  document_.reset();
}

Size WebDocument::layout(Size viewport) {
  // Rounded down so the page does not exceed the viewport, but at least 1: a width of 320.7 gives
  // 320, and a width of 0 gives 1.
  const int width = std::max(1, static_cast<int>(std::floor(viewport.width)));
  container_->setViewport(width, std::max(1, static_cast<int>(std::floor(viewport.height))));
  // Media queries are evaluated against the viewport just set, before render uses the resulting
  // styles.
  document_->media_changed();
  document_->render(width);
  return size();
}

Size WebDocument::size() const { return {double(document_->width()), double(document_->height())}; }

void WebDocument::draw(cairo_t* cr, Rect clip) const {
  // Rounding the origin down can lose up to a unit at the far edge, hence the extra 1. A clip from
  // 10.9 with width 20 ends at 30.9; the area starts at 10 with width 21 and ends at 31, where 20
  // would stop at 30.
  const litehtml::position area(static_cast<int>(std::floor(clip.x())), static_cast<int>(std::floor(clip.y())),
                                static_cast<int>(std::ceil(clip.width())) + 1, static_cast<int>(std::ceil(clip.height())) + 1);
  // litehtml carries the cairo context as an opaque handle and hands it back to the container's
  // drawing callbacks.
  document_->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, 0, &area);
}

std::string WebDocument::linkAt(Point point) const {
  auto root = document_->root();
  if (!root) return {};
  const int x = static_cast<int>(std::floor(point.x)), y = static_cast<int>(std::floor(point.y));
  // The point is passed twice, as document and as client coordinates, because no separate scroll
  // offset is applied here. The point must therefore be in the document's own coordinates.
  auto link = linkElement(root->get_element_by_point(x, y, x, y));
  if (!link) return {};
  const std::string href = link->get_attr("href");
  if (href.empty()) return {};
  // A fragment such as "#part" stays unresolved, in the form anchorTop accepts; other links are
  // resolved by the container. An empty result means there is no link to follow.
  return href.front() == '#' ? href : container_->resolve(href);
}

bool WebDocument::hasLinks() const {
  auto root = document_->root();
  return root && findElement(root, [](const litehtml::element& e) { return isTag(e, "a") && e.get_attr("href"); });
}

std::optional<double> WebDocument::anchorTop(const std::string& fragment) const {
  auto root = document_->root();
  // The leading "#" is optional, and a bare "#" leaves an empty name, which gives no position.
  const std::string name = fragment.starts_with("#") ? fragment.substr(1) : fragment;
  if (!root || name.empty()) return std::nullopt;
  auto target = findElement(root, [&name](const litehtml::element& e) {
    const char* id = e.get_attr("id");
    // An id counts on any element, a name only on an anchor element, so a form field's name is not
    // taken for a target. The first match in document order wins.
    const char* anchor = isTag(e, "a") ? e.get_attr("name") : nullptr;
    return (id && name == id) || (anchor && name == anchor);
  });
  if (!target) return std::nullopt;
  return double(target->get_placement().y);
}

std::string WebDocument::text() const {
  auto root = document_->root();
  if (!root) return {};
  std::string text;
  collectText(root, text);
  // Collapsing comes last, over the whole text, so it also joins line breaks from the source with
  // the spaces added between blocks.
  return collapseWhiteSpace(text);
}

const std::string& WebDocument::title() const { return container_->caption(); }

}  // namespace ui
