/*
 * Runs downloads on a curl multi handle that the run loop drives through pump(). Curl's callbacks
 * merely store header and body bytes in the Transfer; pump() then posts them to the loop, so the
 * caller's handlers run outside curl. The shared set live_ holds the ids whose handlers may still
 * be called, and posted work checks it first. It outlives the entry in transfers_, which goes as
 * soon as curl has finished, while the last posts are still waiting.
 */
#include "CurlDownloadTransport.h"

#include "CurlTransfers.h"
#include "RunLoop.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

namespace net {

namespace {

constexpr long kConnectTimeoutMs = 20000;
// A download that moves less than a byte a second for this long has stalled.
constexpr long kStallSeconds = 30;

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Reads the digits from at and leaves at behind them. No digits, or more than 19, gives nothing:
// the largest 19-digit number still fits in 64 bits, so stoull cannot overflow.
std::optional<std::uint64_t> digitsAt(const std::string& text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == start || at - start > 19) return std::nullopt;
  return std::stoull(text.substr(start, at - start));
}

// "bytes FIRST-LAST/TOTAL" or "bytes */TOTAL".
void readContentRange(const std::string& value, DownloadResponse& response) {
  std::size_t at = value.find("bytes ");
  if (at == std::string::npos) return;
  at += 6;
  if (at < value.size() && value[at] != '*') {
    if (auto first = digitsAt(value, at)) response.bodyOffset = *first;
  }
  at = value.find('/', at);
  if (at == std::string::npos) return;
  ++at;
  if (auto total = digitsAt(value, at)) response.totalSize = *total;
}

}  // namespace

// Lives on the heap because curl keeps pointers to it and to errorText, which must not move while
// transfers_ changes. pending holds the body bytes that came since the last delivery.
struct CurlDownloadTransport::Transfer {
  CURL* handle = nullptr;
  Handlers handlers;
  std::string contentRange;
  std::string pending;
  bool headDelivered = false;
  char errorText[CURL_ERROR_SIZE] = {0};

  DownloadResponse response() const {
    DownloadResponse head;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    head.status = static_cast<int>(status);
    // In a partial reply Content-Length counts just the part sent: resuming a 1000-byte file at
    // 500 gives 500. The full size is therefore read from Content-Range.
    if (status == 206 || status == 416) {
      readContentRange(contentRange, head);
    } else {
      curl_off_t length = -1;
      curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      // Curl reports -1 for an unknown length; that and an empty body both become 0.
      head.totalSize = length > 0 ? static_cast<std::uint64_t>(length) : 0;
    }
    return head;
  }
};

namespace {

size_t keepData(char* data, size_t size, size_t count, void* target) {
  auto* transfer = static_cast<CurlDownloadTransport::Transfer*>(target);
  transfer->pending.append(data, size * count);
  // Curl takes a count other than the one it passed as an error and ends the transfer.
  return size * count;
}

size_t keepHeader(char* data, size_t size, size_t count, void* target) {
  auto* transfer = static_cast<CurlDownloadTransport::Transfer*>(target);
  const std::string line(data, size * count);
  // A new status line (after a redirect) starts a new head.
  if (line.rfind("HTTP/", 0) == 0) transfer->contentRange.clear();
  const std::string name = "content-range:";
  // Header names are case-insensitive, so the name is lowered before comparing. The kept value
  // still has its leading space and line end, which readContentRange skips over.
  if (lowered(line.substr(0, name.size())) == name) transfer->contentRange = line.substr(name.size());
  return size * count;
}

}  // namespace

CurlDownloadTransport::CurlDownloadTransport(platform::RunLoop& loop) : loop_(loop) {
  CurlTransfers::initialiseOnce();
  multi_ = curl_multi_init();
}

CurlDownloadTransport::~CurlDownloadTransport() {
  loop_.removeSource(this);
  // Posts still queued in the loop share this set, so emptying it keeps them from calling handlers
  // after the transport is gone.
  live_->clear();
  for (auto& [id, transfer] : transfers_) {
    curl_multi_remove_handle(multi_, transfer->handle);
    curl_easy_cleanup(transfer->handle);
  }
  curl_multi_cleanup(multi_);
}

DownloadTransport::Id CurlDownloadTransport::start(const std::string& url, std::uint64_t offset, Handlers handlers) {
  auto transfer = std::make_unique<Transfer>();
  transfer->handle = curl_easy_init();
  transfer->handlers = std::move(handlers);
  CURL* handle = transfer->handle;
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, keepData);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, keepHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer->errorText);
  // A plain Range header: a server that ignores it answers 200 with the whole
  // file, which the caller takes from the start.
  const std::string range = std::to_string(offset) + "-";
  // Offset 500 asks for "500-", from byte 500 to the end; offset 0 sends no range. Curl copies the
  // string, so the local may go out of scope.
  if (offset > 0) curl_easy_setopt(handle, CURLOPT_RANGE, range.c_str());
  const Id id = nextId_++;
  CurlTransfers::tag(handle, id);
  curl_multi_add_handle(multi_, handle);
  transfers_[id] = std::move(transfer);
  live_->insert(id);
  loop_.addSource(this);
  return id;
}

void CurlDownloadTransport::cancel(Id id) {
  // Erasing the id silences posts already queued. remove() alone does not, because collectFinished
  // uses it while the final post must still get through.
  live_->erase(id);
  remove(id);
}

void CurlDownloadTransport::remove(Id id) {
  auto found = transfers_.find(id);
  if (found == transfers_.end()) return;
  curl_multi_remove_handle(multi_, found->second->handle);
  curl_easy_cleanup(found->second->handle);
  transfers_.erase(found);
  // With no transfer left there is nothing to pump; start() adds the source again.
  if (transfers_.empty()) loop_.removeSource(this);
}

void CurlDownloadTransport::pump(double maxWaitSeconds) {
  int running = 0;
  // Waits for network activity at most this long, in whole milliseconds: 0.016 s becomes 16, and
  // less than 0.001 s becomes 0, no wait.
  curl_multi_poll(multi_, nullptr, 0, static_cast<int>(maxWaitSeconds * 1000), nullptr);
  curl_multi_perform(multi_, &running);
  // Arrivals go first: collectFinished removes the finished transfers together with their pending
  // bytes, and the end has to be posted after the last data.
  deliverArrivals();
  collectFinished();
}

// Hands on the head (once) and the body pieces that came in this pump.
void CurlDownloadTransport::deliverArrivals() {
  for (auto& [id, transfer] : transfers_) {
    std::optional<DownloadResponse> head;
    // The head waits for the first body bytes; a reply without a body gets its head in
    // collectFinished.
    if (!transfer->headDelivered && !transfer->pending.empty()) {
      head = transfer->response();
      transfer->headDelivered = true;
    }
    if (!head && transfer->pending.empty()) continue;
    std::string data = std::move(transfer->pending);
    transfer->pending.clear();
    // Everything is captured by value, since the transfer may be removed before the post runs. The
    // id is checked again before the data because the response handler may have cancelled the
    // download.
    loop_.post([live = live_, id = id, handlers = transfer->handlers, head, data = std::move(data)] {
      if (head && live->count(id) != 0 && handlers.response) handlers.response(*head);
      if (!data.empty() && live->count(id) != 0 && handlers.data) handlers.data(data);
    });
  }
}

void CurlDownloadTransport::collectFinished() {
  CurlTransfers::collectFinished(multi_, [this](Id id, int result) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    Transfer& transfer = *found->second;
    const auto code = static_cast<CURLcode>(result);
    std::optional<DownloadResponse> head;
    // Still undelivered here means that no body came, as with an empty file. A failed transfer
    // gets just its error.
    if (!transfer.headDelivered && code == CURLE_OK) head = transfer.response();
    std::string error;
    // Curl may leave the buffer empty, and then the general text for the code is used. An empty
    // error tells the end handler that the transfer succeeded.
    if (code != CURLE_OK) error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
    loop_.post([live = live_, id, handlers = transfer.handlers, head, error] {
      if (head && live->count(id) != 0 && handlers.response) handlers.response(*head);
      if (live->count(id) == 0) return;
      // Erased before the end handler runs, so the id already counts as finished inside it.
      live->erase(id);
      if (handlers.end) handlers.end(error);
    });
    // Frees the handle now but leaves the id in live_, so the posts above can still deliver.
    remove(id);
  });
}

}  // namespace net
