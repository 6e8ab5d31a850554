/*
 * Turns a JSON tree into property-list nodes, serializes them as XML and hands the text to the
 * atomic writer, while reading goes straight to PlistReader. A root without a plist form, such as
 * null, fails before the target is touched.
 */
#include "PlistFile.h"

#include "AtomicFile.h"
#include "PlistReader.h"

#include <plist/plist.h>

#include <cstdint>
#include <memory>
#include <type_traits>

namespace platform {

namespace {

struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistTree = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistFree>;

// Null and anything else without a plist form give no node.
plist_t fromJson(const Json& value) {
  if (value.is_string()) return plist_new_string(value.get_ref<const std::string&>().c_str());
  if (value.is_boolean()) return plist_new_bool(value.get<bool>() ? 1 : 0);
  // The library keeps negative integers in two's complement.
  if (value.is_number_unsigned()) return plist_new_uint(value.get<std::uint64_t>());
  // This test also holds for unsigned values, so those are handled first. Here -1 is passed as
  // 18446744073709551615, and the reader's signed cast brings back -1.
  if (value.is_number_integer()) return plist_new_uint(static_cast<std::uint64_t>(value.get<std::int64_t>()));
  if (value.is_number_float()) return plist_new_real(value.get<double>());
  if (value.is_array()) {
    plist_t list = plist_new_array();
    for (const auto& item : value) {
      // The list takes ownership of the node. Skipped items leave no gap: [1, null, 2] becomes a
      // list of two.
      if (plist_t node = fromJson(item)) plist_array_append_item(list, node);
    }
    return list;
  }
  if (value.is_object()) {
    plist_t record = plist_new_dict();
    for (const auto& [key, item] : value.items()) {
      if (plist_t node = fromJson(item)) plist_dict_set_item(record, key.c_str(), node);
    }
    return record;
  }
  return nullptr;
}

}  // namespace

Value PlistFile::read(const std::string& path) { return PlistReader::readFile(path); }

bool PlistFile::writeAtomically(const std::string& path, const Json& tree) {
  const PlistTree root(fromJson(tree));
  if (!root) return false;
  char* xml = nullptr;
  std::uint32_t length = 0;
  plist_to_xml(root.get(), &xml, &length);
  if (xml == nullptr) return false;
  const std::string text(xml, length);
  // The library allocated this buffer, so it is released through the library once the text is
  // copied.
  plist_to_xml_free(xml);

  return AtomicFile::write(path, text);
}

}  // namespace platform
