#pragma once

#include "Coordinate2D.h"

#include <string>

namespace mapkit {

// Something marked on the map at a coordinate, with the texts of its bubble.
// Pages derive their own kinds and tell them apart in the delegate.
class Annotation {
 public:
  virtual ~Annotation() = default;

  Coordinate2D coordinate() const { return coordinate_; }
  void setCoordinate(Coordinate2D coordinate) { coordinate_ = coordinate; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::string& subtitle() const { return subtitle_; }
  void setSubtitle(std::string subtitle) { subtitle_ = std::move(subtitle); }

 private:
  Coordinate2D coordinate_;
  std::string title_;
  std::string subtitle_;
};

}  // namespace mapkit
