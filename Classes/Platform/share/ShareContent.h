#pragma once

#include <string>

namespace share {

// What one share hands over: a text or a picture (PNG bytes), with a
// title and an address.
struct ShareContent {
  enum class MediaType { Text = 0, Image = 1 };

  std::string text;
  std::string defaultContent;
  std::string imagePng;
  std::string title;
  std::string url;
  std::string description;
  MediaType mediaType = MediaType::Text;
};

}  // namespace share
