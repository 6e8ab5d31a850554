#pragma once

#include "ArticleRecord.h"
#include "Value.h"

#include <cstddef>
#include <optional>
#include <vector>

// A reply of an article list service: {ArticleList, PageInfo{PageCount}}.
struct ArticleListRecord {
  // The page's articles; nothing when the reply has no list ArticleList.
  std::optional<std::vector<ArticleRecord>> ArticleList;
  // The entries of ArticleList, articles or not: a page is as long as what
  // the service sent, not as the articles kept of it.
  std::size_t articleEntries = 0;
  // PageInfo's PageCount, the number of pages; 0 when it is missing, not a
  // number or below zero.
  int PageCount = 0;

  static ArticleListRecord from(const Json& reply);
};
