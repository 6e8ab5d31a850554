#pragma once

#include <string>

namespace platform {

// The identifier of this installation, as a phone gives each application
// one per device: a random UUID text ("E621E1F8-C36C-495A-93FC-0C247A3E6E5F")
// made on first use and kept in the data folder, so it stays the same from
// run to run until the rider's data is removed.
class DeviceIdentifier {
 public:
  static constexpr const char* kFileName = "device-identifier";

  // The kept identifier; a new one is made and kept when none is there or
  // the file holds something else. When it cannot be kept, the new one
  // still serves this call.
  static std::string current();
  // Whether the text has the shape of an identifier this class makes.
  static bool isWellFormed(const std::string& text);

 private:
  static std::string makeNew();
};

}  // namespace platform
