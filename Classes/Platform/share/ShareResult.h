#pragma once

#include <string>

namespace share {

// How a share ended, as the kit reports it to its caller.
struct ShareResult {
  enum State { Begin = 0, Success = 1, Fail = 2, Cancel = 3 };

  int state = Begin;
  int platformCode = 0;
  int errorCode = 0;
  std::string errorDescription;
  // The file the share was written to, when it was.
  std::string file;
};

}  // namespace share
