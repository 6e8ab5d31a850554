#pragma once

#include "share/ShareContent.h"
#include "share/ShareResult.h"

#include <string>

namespace share {

// Where shares go on this platform: the folder "Outbox" of the data folder,
// one file a person can open per share: a picture share as its PNG, a text
// share as UTF-8 text holding the title, the text and the address. Files
// are written whole or not at all.
class ShareOutbox {
 public:
  static constexpr const char* kFolderName = "Outbox";
  enum ErrorCode { kNothingToShare = -101, kCannotWrite = -102 };

  static std::string folder();
  // Writes the content as sent to the platform; the result says success
  // with the file, or failure with a code and a description.
  static ShareResult write(const ShareContent& content, int platformCode);

 private:
  static std::string fileStem(int platformCode);
};

}  // namespace share
