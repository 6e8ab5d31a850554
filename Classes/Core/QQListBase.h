#pragma once

#include <cstdint>
#include <string>

// One section of a folding table: its number and its title. A plain model;
// the line and station pages fill it.
class QQListBase {
 public:
  virtual ~QQListBase() = default;

  std::int32_t m_nID = 0;
  std::string m_strName;
};
