#pragma once

#include "Value.h"

#include <string>
#include <string_view>

namespace store {

// The bytes a stored value is kept as: a self-describing archive that brings
// back exactly the tree that was written (number kinds and bits, any text
// bytes, the JSON null) or "nothing". Reading never throws and never
// recurses, whatever the bytes.
class ValueArchive {
 public:
  static std::string encode(const Value& value);
  // A blob that is not an archive is somebody else's plain text and reads as
  // that text; an archive that cannot be read back reads as nothing.
  static Value decode(std::string_view bytes);
};

}  // namespace store
