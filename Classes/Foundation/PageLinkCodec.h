#pragma once

#include "PageLinks.h"

#include <map>
#include <optional>
#include <string>

// Page links as text-keyed values, for opening pages by class name (a
// script's `open CLASS key=value ...`) and for showing a link. Reading is
// strict: a key the page does not take, or a value of another type than its
// option, refuses the whole link and says why, so a misspelt option can
// never open a page that silently shows nothing.
class PageLinkCodec {
 public:
  using Inputs = std::map<std::string, Json>;

  // The link to the class with these options; nothing, with the reason,
  // for an unknown class, an unknown key or a value of the wrong type.
  static std::optional<PageLink> decode(const std::string& className, const Inputs& inputs, std::string& reason);
  // The link's options by key; unset optional options are left out.
  static Json encode(const PageLink& link);
  static std::string className(const PageLink& link);
};
