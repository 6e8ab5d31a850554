#include "PlistFile.h"

#include "PlistReader.h"

#include <plist/plist.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <type_traits>
#include <unistd.h>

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
  if (value.is_number_integer()) return plist_new_uint(static_cast<std::uint64_t>(value.get<std::int64_t>()));
  if (value.is_number_float()) return plist_new_real(value.get<double>());
  if (value.is_array()) {
    plist_t list = plist_new_array();
    for (const auto& item : value) {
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
  plist_to_xml_free(xml);

  const std::string staging = path + ".tmp-" + std::to_string(getpid());
  {
    std::ofstream out(staging, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(staging, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(staging, path, error);
  if (error) std::filesystem::remove(staging, error);
  return !error;
}

}  // namespace platform
