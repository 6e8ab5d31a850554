#pragma once

#include "FileDownloadReceiver.h"
#include "mapkit/OfflinePackageRecord.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace net {
class FileDownload;
class HttpRequest;
}  // namespace net

namespace mapkit {

class OfflineMap;

// The map kit's offline packages (shared; reset with the others): the
// server's list (/map/offline/list/), the packages on the device with their
// states in "OfflineMaps/packages.json" of the data folder, and their
// downloads, each continued from its partial file. A package counts as
// finished only once its file has the size and checksum the list gives; a
// reply that is not that never replaces a partial package.
// Every change is reported to the service objects (OfflineMap) on the loop.
class OfflineMapKit : public net::FileDownloadReceiver, public std::enable_shared_from_this<OfflineMapKit> {
 public:
  static OfflineMapKit& shared();
  static void resetShared();

  static std::string folder();
  static std::string checksumOf(const std::string& bytes);
  // Whether the bytes are the package the record names (size and checksum).
  static bool isThePackage(const std::string& bytes, const OfflinePackageRecord& record);

  void addListener(const std::shared_ptr<OfflineMap>& listener);

  bool start(int cityID);
  bool pause(int cityID);
  bool remove(int cityID);
  std::vector<OfflinePackageRecord> records();
  std::optional<OfflinePackageRecord> record(int cityID);

  // The map document of a finished package of the city, read and checked
  // again; nothing when there is none or it does not check.
  std::optional<std::string> cityDocument(const std::string& city);

  // net::FileDownloadReceiver
  void downloadDidProgress(net::FileDownload& download, std::uint64_t received, std::uint64_t expected) override;
  void downloadDidFinish(net::FileDownload& download, bool success, const std::string& path) override;
  void downloadDidFail(net::FileDownload& download, const std::string& error) override;

 private:
  void ensureLoaded();
  void save() const;
  void askForList();
  void takeList(const std::string& body);
  void startDownload(OfflinePackageRecord& record);
  OfflinePackageRecord* localRecord(int cityID);
  std::optional<OfflinePackageRecord> serverRecord(int cityID) const;
  int idOf(const net::FileDownload& download) const;
  std::string packagePath(int cityID) const;
  void report(int type, int state);

  bool loaded_ = false;
  std::vector<OfflinePackageRecord> records_;
  std::optional<std::vector<OfflinePackageRecord>> serverList_;
  std::shared_ptr<net::HttpRequest> listRequest_;
  std::set<int> startsWaitingForList_;
  std::map<int, std::shared_ptr<net::FileDownload>> downloads_;
  std::vector<std::weak_ptr<OfflineMap>> listeners_;
};

}  // namespace mapkit
