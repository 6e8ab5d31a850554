/*
 * Maps a mode number to one complete setting of texts and flags for the bus query home; a field
 * that a case leaves out keeps its default from the struct.
 */
#include "BusQueryMode.h"

BusQueryMode BusQueryMode::of(long long xianLuOrZhanDian) {
  switch (xianLuOrZhanDian) {
    case Station:
      return {.kind = Station,
              .title = "站点查询",
              .placeholder = "站点名称",
              .fieldText = "",
              .emptySearchToast = "请输入站点名称",
              .showsQRButton = true,
              .searchButtonX = 250};
    case Vehicle:
      return {.kind = Vehicle,
              .title = "车辆查询",
              .placeholder = "车辆名称",
              .fieldText = kPlatePrefix,
              .emptySearchToast = "请输入车辆名称",
              .showsQRButton = true,
              .searchButtonX = 250,
              .hasFavourites = false};
    default:
      // A number such as 7 or -1 ends here too and gets kind Line, exactly as 0 does.
      return {.kind = Line,
              .title = "线路查询",
              .placeholder = "线路名称",
              .fieldText = "",
              .emptySearchToast = "请输入公交线路",
              .numbersKeyboard = true};
  }
}
