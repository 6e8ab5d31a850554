#include "OtherNeraByCell.h"

#include "NearbyEntryTexts.h"

void OtherNeraByCell::setLineNum(int number, const Json& entry, int kind) {
  setNumber(number);
  const auto lines = NearbyEntryTexts::listRow(entry, kind);
  setLines(lines.name, lines.detail);
}
