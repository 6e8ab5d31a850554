/*
 * Stores the handlers of each download under its id and calls them directly from the test's own
 * calls. The playing methods reach the newest download through last() and do nothing once it has
 * ended or been cancelled.
 */
#include "FakeDownloadTransport.h"

net::DownloadTransport::Id FakeDownloadTransport::start(const std::string& url, std::uint64_t offset,
                                                         Handlers handlers) {
  started_.push_back({url, offset});
  running_[++lastId_] = std::move(handlers);
  return lastId_;
}

void FakeDownloadTransport::cancel(Id id) { running_.erase(id); }

net::DownloadTransport::Handlers* FakeDownloadTransport::last() {
  const auto found = running_.find(lastId_);
  return found == running_.end() ? nullptr : &found->second;
}

void FakeDownloadTransport::respond(int status, std::uint64_t bodyOffset, std::uint64_t totalSize) {
  // Copies: a handler may cancel the download it serves.
  if (Handlers* handlers = last()) {
    auto response = handlers->response;
    response({status, bodyOffset, totalSize});
  }
}

void FakeDownloadTransport::send(const std::string& bytes) {
  if (Handlers* handlers = last()) {
    auto data = handlers->data;
    data(bytes);
  }
}

void FakeDownloadTransport::end(const std::string& error) {
  if (Handlers* handlers = last()) {
    auto done = handlers->end;
    // Removed before the call, so the handler sees the download as finished and may start another,
    // which changes lastId_.
    running_.erase(lastId_);
    done(error);
  }
}

void FakeDownloadTransport::serve(const std::string& whole) {
  // For 10 bytes and an offset of 4 this reports 206, 4 and 10, then sends the last 6 bytes.
  const std::uint64_t offset = started_.empty() ? 0 : started_.back().offset;
  if (offset > 0) {
    respond(206, offset, whole.size());
    send(whole.substr(offset));
  } else {
    respond(200, 0, whole.size());
    send(whole);
  }
  end();
}

void FakeDownloadTransport::play(const WholeReply& reply) {
  respond(200, 0, reply.statedSize);
  send(reply.body);
  end(reply.error);
}
