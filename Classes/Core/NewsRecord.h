#pragma once

#include "Value.h"

#include <array>
#include <string>
#include <vector>

// A news item or a notice, as the news lists, the ticker and the news
// favourites carry it. The entry as it came is kept, so that a stored
// favourite gives back exactly what the service sent.
struct NewsRecord {
  // An item is known by its id (read marks, favourites) and shown by its date
  // and title. An entry with none of them makes no row; one without an id is
  // a row all the same, only never marked read.
  static constexpr std::array kKeys{"ID", "RealeaseTime", "Title"};

  std::string ID;  // numbers written in decimal
  std::string Title;
  std::string Content;
  std::string ContentHtml;
  std::string RealeaseTime;
  Json raw = Json::object();

  static NewsRecord from(const Json& entry);
  static std::vector<NewsRecord> listFrom(const Json& list);
  static std::vector<NewsRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<NewsRecord>{};
  }
  // The entry as it came, with any field changed since reading written over it.
  Json toJson() const;
  // An empty HTML body and the service's "System.Byte[]" both mean none.
  bool hasHtmlBody() const;

  bool operator==(const NewsRecord&) const = default;
};
