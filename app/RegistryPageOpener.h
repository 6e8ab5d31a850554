#pragma once

#include "PageOpener.h"

// Opens pages for scripts from the application's page registry, pushing
// them on the navigation stack of the page on top. The inputs are read as
// the page's link (PageLinkCodec): a key the page does not take or a value
// of the wrong type opens nothing and says why.
class RegistryPageOpener : public script::PageOpener {
 public:
  bool open(const std::string& className, const Inputs& inputs, std::string& reason) override;
};
