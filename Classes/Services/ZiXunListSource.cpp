/*
 * Reduces the opener's link to one kind of list, fixed at construction, and answers every later
 * question from that kind. The ids are kept beside it because the notice URLs need them.
 */
#include "ZiXunListSource.h"

#include "BusServiceUrls.h"

namespace {

ZiXunListSource::Kind kindOf(const ZiXunXinXiLink& link) {
  using Kind = ZiXunListSource::Kind;
  // The order settles links with several inputs: the festival flag beats both ids, and a link with
  // both a route and a station gives the line's notices.
  if (link.IsJie) return Kind::Festival;
  if (!link.RouteID.empty()) return Kind::LineNotices;
  if (!link.StationID.empty()) return Kind::StationNotices;
  return Kind::News;
}

}  // namespace

ZiXunListSource::ZiXunListSource(const ZiXunXinXiLink& link)
    : kind_(kindOf(link)), routeId_(link.RouteID), stationId_(link.StationID) {}

std::string ZiXunListSource::url(int page) const {
  switch (kind_) {
    case Kind::Festival: return BusServiceUrls::Query_ByNewInfoPartNPFestival(page);
    case Kind::LineNotices: return BusServiceUrls::Query_NewInfoNP(routeId_, "");
    case Kind::StationNotices: return BusServiceUrls::Query_NewInfoNP("", stationId_);
    case Kind::News: break;
  }
  return BusServiceUrls::Query_ByNewInfoPartNP(page);
}

std::string ZiXunListSource::title() const {
  switch (kind_) {
    case Kind::Festival: return kFestivalTitle;
    case Kind::LineNotices: return kLineNoticesTitle;
    case Kind::StationNotices:
    case Kind::News: break;
  }
  return kNewsTitle;
}

// When this is empty, the list page leaves the pager link's title unset.
std::string ZiXunListSource::pagerTitle() const { return kind_ == Kind::Festival ? kFestivalTitle : ""; }
