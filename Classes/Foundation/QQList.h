#pragma once

#include <vector>

#include "QQListBase.h"
#include "ui/IndexPath.h"

// A section of the folding line and station tables: whether it is open,
// the table positions of its rows while open, and the service record the
// section stands for.
class QQList : public QQListBase {
 public:
  bool opened = false;
  std::vector<ui::IndexPath> indexPaths;
  // One record (an object), despite the name.
  Json busInfoArray = Json::object();
};
