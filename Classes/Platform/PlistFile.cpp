#include "PlistFile.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>
#include <type_traits>
#include <unistd.h>

namespace platform {

namespace {

struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistTree = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistFree>;

std::optional<std::string> readCapped(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > PlistFile::kMaxFileBytes) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file || static_cast<std::uintmax_t>(file.gcount()) != size) return std::nullopt;
  return bytes;
}

std::optional<Json> toJson(plist_t node, int depth) {
  switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
      std::uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      return Json(text == nullptr ? std::string() : std::string(text, length));
    }
    case PLIST_UINT: {
      std::uint64_t number = 0;
      plist_get_uint_val(node, &number);
      return Json(static_cast<std::int64_t>(number));
    }
    case PLIST_REAL: {
      double number = 0;
      plist_get_real_val(node, &number);
      return Json(number);
    }
    case PLIST_BOOLEAN: {
      std::uint8_t flag = 0;
      plist_get_bool_val(node, &flag);
      return Json(flag != 0);
    }
    case PLIST_ARRAY: {
      if (depth >= PlistFile::kMaxDepth) return std::nullopt;
      Json list = Json::array();
      for (std::uint32_t index = 0; index < plist_array_get_size(node); ++index) {
        if (auto item = toJson(plist_array_get_item(node, index), depth + 1)) list.push_back(std::move(*item));
      }
      return list;
    }
    case PLIST_DICT: {
      if (depth >= PlistFile::kMaxDepth) return std::nullopt;
      Json record = Json::object();
      plist_dict_iter iterator = nullptr;
      plist_dict_new_iter(node, &iterator);
      for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iterator, &key, &item);
        if (item == nullptr) {
          std::free(key);
          break;
        }
        auto value = toJson(item, depth + 1);
        if (value && key != nullptr) record[key] = std::move(*value);
        std::free(key);
      }
      std::free(iterator);
      return record;
    }
    default: return std::nullopt;
  }
}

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

Value PlistFile::read(const std::string& path) {
  const std::optional<std::string> bytes = readCapped(path);
  if (!bytes || bytes->empty()) return std::nullopt;
  const auto length = static_cast<std::uint32_t>(bytes->size());
  if (plist_is_binary(bytes->data(), length)) return std::nullopt;
  // Every element takes a '<', so this bounds the parser's nesting and nodes.
  if (static_cast<std::size_t>(std::count(bytes->begin(), bytes->end(), '<')) > kMaxTags) return std::nullopt;
  plist_t root = nullptr;
  plist_from_xml(bytes->data(), length, &root);
  const PlistTree tree(root);
  if (!tree) return std::nullopt;
  return toJson(tree.get(), 0);
}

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
