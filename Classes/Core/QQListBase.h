#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Value.h"

// One section of a folding table: its number, its title and its rows.
// A plain model; the line and station pages fill it.
class QQListBase {
 public:
  virtual ~QQListBase() = default;

  std::int32_t m_nID = 0;
  std::string m_strName;
  // The line and station pages leave it empty.
  std::vector<Json> m_arrayPersons;
};
