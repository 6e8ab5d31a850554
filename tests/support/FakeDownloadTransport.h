#pragma once

#include "DownloadTransport.h"

#include <map>
#include <string>
#include <vector>

// Downloads that the test plays out by hand: each start is recorded with its
// URL and offset, and the test hands the running one its head, its body
// pieces and its end.
class FakeDownloadTransport : public net::DownloadTransport {
 public:
  struct Started {
    std::string url;
    std::uint64_t offset = 0;
  };
  // A whole reply ("200 OK") as a server might send it in place of a file:
  // the size it states, its body and how it ends (an empty error when the
  // body came as sent).
  struct WholeReply {
    const char* name;
    std::uint64_t statedSize;
    std::string body;
    std::string error;
  };

  Id start(const std::string& url, std::uint64_t offset, Handlers handlers) override;
  void cancel(Id id) override;

  const std::vector<Started>& started() const { return started_; }
  bool isRunning() const { return !running_.empty(); }
  // Plays to the download started last, while it runs.
  void respond(int status, std::uint64_t bodyOffset, std::uint64_t totalSize);
  void send(const std::string& bytes);
  void end(const std::string& error = {});
  // A 200 with the whole body and its end, or a 206 from the offset the
  // download asked for.
  void serve(const std::string& whole);
  void play(const WholeReply& reply);

 private:
  Handlers* last();

  std::vector<Started> started_;
  std::map<Id, Handlers> running_;
  Id lastId_ = 0;
};
