#pragma once

namespace mapkit {

// Hears the offline map service's state reports: (0, id) a package's
// progress or state changed; (4, id) the server holds an update for it.
// Types 1, 3 and 5 (packages found, failed or imported) carry counts.
class OfflineMapDelegate {
 public:
  static constexpr int kProgress = 0;
  static constexpr int kFound = 1;
  static constexpr int kImportErrors = 3;
  static constexpr int kUpdate = 4;
  static constexpr int kImported = 5;

  virtual ~OfflineMapDelegate() = default;
  virtual void onGetOfflineMapState(int type, int state) = 0;
};

}  // namespace mapkit
