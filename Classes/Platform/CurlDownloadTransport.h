#pragma once

#include "DownloadTransport.h"
#include "EventSource.h"

#include <map>
#include <memory>
#include <set>

namespace platform {
class RunLoop;
}

namespace net {

// Downloads over libcurl on a multi handle of their own, pumped by the run
// loop while any is under way. What arrives in one pump is handed on in a
// posted task, so a handler may cancel or start downloads freely.
class CurlDownloadTransport : public DownloadTransport, public platform::EventSource {
 public:
  explicit CurlDownloadTransport(platform::RunLoop& loop);
  ~CurlDownloadTransport() override;
  CurlDownloadTransport(const CurlDownloadTransport&) = delete;
  CurlDownloadTransport& operator=(const CurlDownloadTransport&) = delete;

  Id start(const std::string& url, std::uint64_t offset, Handlers handlers) override;
  void cancel(Id id) override;

  void pump(double maxWaitSeconds) override;
  bool busy() const override { return !transfers_.empty(); }

  struct Transfer;

 private:
  void deliverArrivals();
  void collectFinished();
  void remove(Id id);

  platform::RunLoop& loop_;
  void* multi_ = nullptr;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  // The ids whose handlers may still run: a posted delivery checks it.
  std::shared_ptr<std::set<Id>> live_ = std::make_shared<std::set<Id>>();
  Id nextId_ = 1;
};

}  // namespace net
