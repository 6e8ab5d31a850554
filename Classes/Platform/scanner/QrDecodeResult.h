#pragma once

#include <string>
#include <vector>

namespace scanner {

// What reading a picture for QR codes came to.
struct QrDecodeResult {
  enum class Status {
    Found,       // at least one code; texts holds each code's text
    NoCode,      // a picture without a readable code
    NotPicture,  // bytes that are no picture this reader knows
    Unreadable,  // no such file, or it cannot be read
  };

  Status status = Status::Unreadable;
  std::vector<std::string> texts;

  bool found() const { return status == Status::Found; }
};

}  // namespace scanner
