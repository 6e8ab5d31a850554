#pragma once

#include "PageLinkCodec.h"

#include <ostream>

// Shows a page link in a failed expectation as its class and options
// (GoogleTest finds it by the link's namespace, also inside a PageLink).
template <class Link>
  requires requires { Link::kClassName; Link::fields(); }
void PrintTo(const Link& link, std::ostream* out) {
  *out << Link::kClassName << ' ' << PageLinkCodec::encode(link).dump();
}
