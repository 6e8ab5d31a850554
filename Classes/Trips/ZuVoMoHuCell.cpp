/*
 * Fills a two-line row; a missing memo shows kNoMemo, while a missing place address leaves the
 * second line empty.
 */
#include "ZuVoMoHuCell.h"

namespace {

constexpr double kLeftFontSize = 18;

}  // namespace

ZuVoMoHuCell::ZuVoMoHuCell(std::string reuseIdentifier) : PlaceRowCell(std::move(reuseIdentifier), kLeftFontSize) {}

void ZuVoMoHuCell::setStation(const std::string& name, const std::optional<std::string>& memo) {
  setLines(name, memo.value_or(kNoMemo));
}

void ZuVoMoHuCell::setpoiFavorite(const mapkit::PoiInfo& place) { setLines(place.name, place.address.value_or("")); }
