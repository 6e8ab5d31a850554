#pragma once

#include "Value.h"

#include <array>
#include <string>
#include <vector>

// An article of a list service's ArticleList: only its name is read, the
// row's text.
struct ArticleRecord {
  // An article is known by its name. Entries of a list without it make no row.
  static constexpr std::array kKeys{"Name"};

  std::string Name;

  static ArticleRecord from(const Json& entry);
  static std::vector<ArticleRecord> listFrom(const Json& list);

  bool operator==(const ArticleRecord&) const = default;
};
