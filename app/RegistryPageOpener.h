#pragma once

#include "PageOpener.h"

// Opens pages for scripts from the application's page registry, pushing
// them on the navigation stack of the page on top.
class RegistryPageOpener : public script::PageOpener {
 public:
  bool open(const std::string& className, const Inputs& inputs, std::string& reason) override;
};
