/*
 * Runs HTTP requests over libcurl in two ways that share the option setup and the reading of
 * results. A background request gets an easy handle and an id and joins the multi handle that
 * pump() drives; once done, its outcome is posted to the run loop together with its completion. A
 * blocking request drives a second multi handle in a loop of its own until its result is in. The
 * set of ids awaiting delivery is shared with the posted tasks, so cancel() can still stop a reply
 * that was collected but not yet handed over.
 */
#include "CurlTransport.h"

#include "BlockingWait.h"
#include "CurlTransfers.h"
#include "RunLoop.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <string_view>

namespace net {

namespace {

// The returned count tells libcurl that every byte was taken; a smaller one would make it abort
// the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// Keeps the Date header of the reply's last head (a redirect's head comes first).
size_t keepDate(char* data, size_t size, size_t count, void* target) {
  auto& date = *static_cast<std::string*>(target);
  const std::string_view line(data, size * count);
  constexpr std::string_view kName = "date:";
  constexpr std::string_view kBlanks = " \t\r\n";
  // Each head opens with its status line, so a date from an earlier head is dropped here and the
  // result stays empty when the last head has none.
  if (line.starts_with("HTTP/")) date.clear();
  const auto sameLetter = [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); };
  // The size is checked first, since std::equal would read past the end of a line shorter than the
  // name.
  if (line.size() < kName.size() || !std::equal(kName.begin(), kName.end(), line.begin(), sameLetter)) {
    return size * count;
  }
  std::string_view value = line.substr(kName.size());
  // From "Date: Tue\r\n" the value " Tue\r\n" becomes "Tue". When only blanks follow the name,
  // min() turns npos into the full size, and on the empty rest the last search gives npos, whose +
  // 1 wraps to 0, so the date is empty.
  value.remove_prefix(std::min(value.size(), value.find_first_not_of(kBlanks)));
  date = value.substr(0, value.find_last_not_of(kBlanks) + 1);
  return size * count;
}

}  // namespace

// libcurl keeps raw pointers to these buffers while the transfer runs, so a Transfer must stay at
// one address until its handle is off the multi handle.
struct CurlTransport::Transfer {
  CURL* handle = nullptr;
  Completion completion;
  std::string body;
  std::string date;
  std::string postFields;
  char errorText[CURL_ERROR_SIZE] = {0};
};

namespace {

// Sets up a handle for one request; the body, date and error buffers belong to the caller.
void prepare(CURL* handle, const TransportRequest& request, std::string& body, std::string& date,
             std::string& postFields, char* errorText) {
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  // The floor yields at least 1 ms, because libcurl takes a total timeout of 0 as no limit: 2.5 s
  // gives 2500, and 0 or a negative value gives 1.
  const long timeoutMs = static_cast<long>(std::max(0.001, request.timeoutSeconds) * 1000);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, keepDate);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &date);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
  if (request.method == "POST") {
    postFields.clear();
    // A form with a = "1 2" and b = "&" becomes "a=1%202&b=%26".
    for (const auto& [key, value] : request.form) {
      if (!postFields.empty()) postFields += '&';
      char* escapedKey = curl_easy_escape(handle, key.c_str(), static_cast<int>(key.size()));
      char* escapedValue = curl_easy_escape(handle, value.c_str(), static_cast<int>(value.size()));
      postFields += escapedKey ? escapedKey : "";
      postFields += '=';
      postFields += escapedValue ? escapedValue : "";
      curl_free(escapedKey);
      curl_free(escapedValue);
    }
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(postFields.size()));
    // This option also makes the request a POST. libcurl does not copy the text, so postFields
    // must stay alive and unchanged until the transfer ends.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, postFields.c_str());
  } else {
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  }
}

// Only a transfer that libcurl could not complete is a failure; a reply with status 404 still
// counts as arrived. The content type points into the handle's memory, so this has to run before
// the handle is reset or cleaned up.
TransportOutcome outcomeOf(CURL* handle, CURLcode code, std::string body, std::string date, const char* errorText) {
  if (code != CURLE_OK) {
    return TransportOutcome::failure(errorText && errorText[0] ? errorText : curl_easy_strerror(code));
  }
  TransportOutcome outcome;
  outcome.arrived = true;
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  outcome.status = static_cast<int>(status);
  char* contentType = nullptr;
  curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &contentType);
  if (contentType) outcome.contentType = contentType;
  outcome.date = std::move(date);
  outcome.body = std::move(body);
  return outcome;
}

// The blocking handle runs on a multi handle of its own, so that the wait
// can be cut into slices between which the wait's hook runs; background
// transfers stay untouched on theirs until the loop runs again.
CURLcode performInSlices(CURLM* multi, CURL* handle) {
  using Clock = std::chrono::steady_clock;
  const auto slice =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(platform::BlockingWait::kSliceSeconds));
  curl_multi_add_handle(multi, handle);
  auto nextSlice = Clock::now() + slice;
  std::optional<CURLcode> result;
  for (;;) {
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    CurlTransfers::collectFinished(multi, [&](CurlTransfers::Id, int code) { result = static_cast<CURLcode>(code); });
    if (result) break;
    if (Clock::now() >= nextSlice) {
      platform::BlockingWait::slice();
      // Counted from the hook's return, so a slow hook does not make the next slice due at once.
      nextSlice = Clock::now() + slice;
      continue;
    }
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextSlice - Clock::now()).count();
    // Socket activity ends the wait early. A remainder below 1 ms is cut to 0 and raised to 1,
    // which keeps the loop from spinning until the slice is due.
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::max<long long>(1, wait)), nullptr);
  }
  curl_multi_remove_handle(multi, handle);
  return *result;
}

}  // namespace

// libcurl must be set up before any handle is made, and the loop learns of this source only once
// the handles pump() uses exist.
CurlTransport::CurlTransport(platform::RunLoop& loop) : loop_(loop) {
  CurlTransfers::initialiseOnce();
  multi_ = curl_multi_init();
  blockingMulti_ = curl_multi_init();
  blockingHandle_ = curl_easy_init();
  loop_.addSource(this);
}

// The source leaves the loop first so that no pump() meets half-closed handles; each easy handle
// leaves its multi handle before either is cleaned up.
CurlTransport::~CurlTransport() {
  loop_.removeSource(this);
  for (auto& [id, transfer] : transfers_) {
    curl_multi_remove_handle(multi_, transfer->handle);
    curl_easy_cleanup(transfer->handle);
  }
  transfers_.clear();
  for (CURL* handle : idleHandles_) curl_easy_cleanup(handle);
  curl_easy_cleanup(blockingHandle_);
  curl_multi_cleanup(blockingMulti_);
  curl_multi_cleanup(multi_);
}

Transport::Id CurlTransport::start(const TransportRequest& request, Completion completion) {
  auto transfer = std::make_unique<Transfer>();
  transfer->handle = takeHandle();
  transfer->completion = std::move(completion);
  prepare(transfer->handle, request, transfer->body, transfer->date, transfer->postFields, transfer->errorText);
  const Id id = nextId_++;
  CurlTransfers::tag(transfer->handle, id);
  curl_multi_add_handle(multi_, transfer->handle);
  // Moving the pointer into the map leaves the Transfer where it is, so the buffer addresses given
  // to libcurl stay valid.
  transfers_[id] = std::move(transfer);
  return id;
}

// An id is in transfers_ until its reply is collected and then in awaitingDelivery_ until its
// completion runs, so both are cleared. An unknown or finished id changes nothing.
void CurlTransport::cancel(Id id) {
  awaitingDelivery_->erase(id);
  auto found = transfers_.find(id);
  if (found == transfers_.end()) return;
  curl_multi_remove_handle(multi_, found->second->handle);
  giveBack(found->second->handle);
  transfers_.erase(found);
}

CURL* CurlTransport::takeHandle() {
  if (idleHandles_.empty()) return curl_easy_init();
  CURL* handle = idleHandles_.back();
  idleHandles_.pop_back();
  return handle;
}

void CurlTransport::giveBack(CURL* handle) {
  // As many as are ever running at once are worth keeping, within reason.
  constexpr std::size_t kMostIdleHandles = 8;
  if (idleHandles_.size() < kMostIdleHandles) {
    // Forgets the finished transfer's options and buffers, keeps its connection.
    curl_easy_reset(handle);
    idleHandles_.push_back(handle);
  } else {
    curl_easy_cleanup(handle);
  }
}

TransportOutcome CurlTransport::perform(const TransportRequest& request) {
  curl_easy_reset(blockingHandle_);  // keeps the open connections
  std::string body;
  std::string date;
  std::string postFields;
  char errorText[CURL_ERROR_SIZE] = {0};
  prepare(blockingHandle_, request, body, date, postFields, errorText);
  // The handle is off the multi handle again when this returns, so libcurl no longer writes to the
  // local buffers.
  const CURLcode code = performInSlices(blockingMulti_, blockingHandle_);
  return outcomeOf(blockingHandle_, code, std::move(body), std::move(date), errorText);
}

void CurlTransport::pump(double maxWaitSeconds) {
  int running = 0;
  curl_multi_perform(multi_, &running);
  // A reply already in hand goes to the loop now, not after a wait.
  if (collectFinished() > 0) return;
  // Cut to whole milliseconds: 0.0125 s waits at most 12 ms.
  curl_multi_poll(multi_, nullptr, 0, static_cast<int>(maxWaitSeconds * 1000), nullptr);
  if (transfers_.empty()) return;  // an idle wait, without busy polling
  curl_multi_perform(multi_, &running);
  collectFinished();
}

int CurlTransport::collectFinished() {
  int delivered = 0;
  CurlTransfers::collectFinished(multi_, [this, &delivered](Id id, int code) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    // The order matters: off the multi handle, then the outcome read, then giveBack(), which wipes
    // or frees the handle.
    curl_multi_remove_handle(multi_, transfer->handle);
    TransportOutcome outcome = outcomeOf(transfer->handle, static_cast<CURLcode>(code), std::move(transfer->body),
                                         std::move(transfer->date), transfer->errorText);
    giveBack(transfer->handle);
    // Completions run as events of the loop, in the order the replies came.
    Completion completion = std::move(transfer->completion);
    // The task erases the id before it calls the completion, so that runs at most once. It holds
    // its own share of the set and does not touch this object.
    awaitingDelivery_->insert(id);
    loop_.post(
        [id, awaiting = awaitingDelivery_, completion = std::move(completion), outcome = std::move(outcome)]() mutable {
          if (awaiting->erase(id) == 0) return;  // cancelled after the reply came in
          completion(std::move(outcome));
        });
    ++delivered;
  });
  return delivered;
}

}  // namespace net
