#pragma once

#include "mapkit/OfflineMapDelegate.h"
#include "mapkit/OfflinePackageRecord.h"

#include <memory>
#include <optional>
#include <vector>

namespace mapkit {

// The offline map service object a page creates: acts on the packages the
// kit (OfflineMapKit) keeps and hands the kit's reports to its one delegate,
// on the run loop, while both live.
class OfflineMap : public std::enable_shared_from_this<OfflineMap> {
 public:
  static std::shared_ptr<OfflineMap> make();
  ~OfflineMap();

  void setDelegate(std::weak_ptr<OfflineMapDelegate> delegate) { delegate_ = std::move(delegate); }

  // False when the id names no package of the server.
  bool start(int cityID);
  bool pause(int cityID);
  bool remove(int cityID);
  std::vector<OfflinePackageRecord> getAllLocalMapInfo() const;
  std::optional<OfflinePackageRecord> getLocalMapInfo(int cityID) const;

  void report(int type, int state);

 private:
  OfflineMap() = default;
  std::weak_ptr<OfflineMapDelegate> delegate_;
};

}  // namespace mapkit
