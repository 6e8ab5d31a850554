/*
 * Fills the inherited row with an entry's number, name and detail.
 */
#include "OtherNeraByCell.h"

#include "NearbyEntryTexts.h"

void OtherNeraByCell::setLineNum(int number, const NearbyEntry& entry) {
  setNumber(number);
  const auto lines = NearbyEntryTexts::listRow(entry);
  setLines(lines.name, lines.detail);
}
