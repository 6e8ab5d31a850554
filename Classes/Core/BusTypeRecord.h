#pragma once

#include "NullableField.h"
#include "Value.h"

#include <array>
#include <string>
#include <vector>

// A charter vehicle type. The default-picture list carries only the first
// three fields. A null id is sent back as empty, a null name shown as empty.
struct BusTypeRecord {
  // A type is known by its id, its name or its picture (a type without an id
  // still opens the form, which then asks for one). Entries of a list with
  // none of them make no row.
  static constexpr std::array kKeys{"Bustypeid", "Busvoltype", "Bustypepic"};

  NullableField<std::string> Bustypeid;
  NullableField<std::string> Busvoltype;
  std::string Bustypepic;
  std::string Buslength;
  std::string Chairenum;
  std::string Facility;

  static BusTypeRecord from(const Json& entry);
  static std::vector<BusTypeRecord> listFrom(const Json& list);
  static std::vector<BusTypeRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<BusTypeRecord>{};
  }
};
