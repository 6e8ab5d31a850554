#pragma once

#include "Value.h"

#include <map>
#include <string>

namespace script {

// Opens a page by its class name on the content stack, with its inputs set
// through the page's setters by key, as the page's opener in the
// application would. The application wires it to its page registry.
// Inputs are texts, numbers or booleans, as the setters take them.
class PageOpener {
 public:
  using Inputs = std::map<std::string, Json>;

  virtual ~PageOpener() = default;
  // Tells whether the page opened; when not, says why in `reason`
  // (an unknown class, an unknown key, a value the setter refuses).
  virtual bool open(const std::string& className, const Inputs& inputs, std::string& reason) = 0;
};

}  // namespace script
