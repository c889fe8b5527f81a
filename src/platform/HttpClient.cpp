/*
 * Runs HTTP requests side by side on one libcurl multi handle. Send files a transfer under a new
 * id and attaches it; Pump lets libcurl work, marks ended transfers finished, then takes them out
 * of the map and calls their callbacks. A request that cannot start takes the same road, so its
 * failure also arrives from Pump. libcurl holds raw pointers to a transfer, which therefore stays
 * at one heap address until it is detached. Pending knows the shared core only weakly, so it may
 * outlive the client.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/Log.h"

namespace platform {

namespace {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

bool GlobalInit() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

std::string StatusText(long status, const std::string& statusLine) {
  return statusLine.empty() ? "HTTP status " + std::to_string(status) : statusLine;
}

}  // namespace

// One request from Send to the hand-over of its reply.
struct HttpTransfer {
  CURLM* multi = nullptr;
  std::unique_ptr<CURL, EasyDeleter> easy;
  // libcurl does not copy the header list, so it has to live as long as the transfer runs.
  std::unique_ptr<curl_slist, HeaderListDeleter> headers;
  std::string body;
  std::string statusLine;
  char errorText[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
  bool attached = false;
  bool finished = false;
  HttpReply reply;
  HttpClient::Callback done;

  // Runs before the members are destroyed, so the easy handle leaves the multi handle before it is
  // cleaned up.
  ~HttpTransfer() { Detach(); }

  void Detach() {
    if (attached) curl_multi_remove_handle(multi, easy.get());
    attached = false;
  }

  // The size limit is tested first because WriteBody's refusal also ends the transfer with a
  // libcurl write error, which would hide the real reason. The body is handed over on failure too:
  // a 404 arrives with status 404, its page, and the status line as error.
  void Finish(CURLcode result) {
    Detach();
    finished = true;
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = status;
    reply.body = std::move(body);
    if (tooLarge)
      reply.error = "the reply is larger than " + std::to_string(HttpClient::kMaxReplyBytes) + " bytes";
    else if (result != CURLE_OK)
      reply.error = errorText[0] ? errorText : curl_easy_strerror(result);
    else if (status < 200 || status > 299)
      reply.error = StatusText(status, statusLine);
  }

  void Fail(std::string reason) {
    Detach();
    finished = true;
    reply.error = std::move(reason);
  }
};

struct HttpClientCore {
  // Declared before the transfers so that it is destroyed after them: their destructors still
  // detach from it.
  std::unique_ptr<CURLM, MultiDeleter> multi;
  // By id, so replies are handed over in the order the requests were sent when several finish together.
  std::map<std::uint64_t, std::unique_ptr<HttpTransfer>> transfers;
  // Starts at 1 because a Pending with id 0 claims nothing.
  std::uint64_t nextId = 1;

  void Cancel(std::uint64_t id) { transfers.erase(id); }
};

namespace {

// Returning a count other than the one received makes libcurl abort. A body of exactly 16777216
// bytes passes; one more byte sets tooLarge, and that chunk is not stored.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<HttpTransfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer.body.size() + bytes > HttpClient::kMaxReplyBytes) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// Keeps the last status line, so an interim "100 Continue" gives way to the final one.
std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<HttpTransfer*>(user);
  const std::size_t bytes = size * count;
  std::string_view line(data, bytes);
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    transfer.statusLine = line;
  }
  return bytes;
}

// False when libcurl refused an option; the transfer then fails with its reason.
bool Configure(HttpTransfer& t, const HttpRequest& request) {
  CURL* easy = t.easy.get();
  curl_slist* list = nullptr;
  for (const HttpField& header : request.headers)
    list = curl_slist_append(list, (header.name + ": " + header.value).c_str());
  // A form body goes at once instead of after a "100 Continue" round trip.
  list = curl_slist_append(list, "Expect:");
  // Owned by the transfer before an option can fail, so the list is freed on that path too.
  t.headers.reset(list);
  // libcurl reads 0 as no limit, so a tiny positive timeout must not round down to it: 0.0004 s
  // rounds to 0 and is raised to 1 ms.
  const long timeoutMs =
      request.timeoutSeconds > 0 ? std::max(1L, std::lround(request.timeoutSeconds * 1000)) : 0L;
  bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReadHeader) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(&t)) == CURLE_OK;
  if (request.method == HttpRequest::Method::Post) {
    const std::string body = request.FormBody();
    // The size must be set before the copy, since libcurl then copies that many bytes. The copy is
    // needed because the local body ends with this block.
    ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())) ==
                   CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str()) == CURLE_OK;
  }
  return ok;
}

}  // namespace

HttpClient::Pending::Pending(Pending&& other) noexcept
    : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}

// Gives up the request held so far, so storing a new Pending over an old one cancels the old
// request.
HttpClient::Pending& HttpClient::Pending::operator=(Pending&& other) noexcept {
  if (this != &other) {
    Cancel();
    core_ = std::move(other.core_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

// Does nothing once the client is gone, the reply was handed over or the claim was moved away. Ids
// are not reused, so a late call cannot hit another request.
void HttpClient::Pending::Cancel() {
  if (auto core = core_.lock(); core && id_ != 0) core->Cancel(id_);
  core_.reset();
  id_ = 0;
}

HttpClient::HttpClient(Runtime&) : core_(std::make_shared<HttpClientCore>()) {
  if (GlobalInit()) core_->multi.reset(curl_multi_init());
  if (!core_->multi) Log::Error("the HTTP client cannot start: every request will fail");
}

HttpClient::~HttpClient() = default;

HttpClient::Pending HttpClient::Send(HttpRequest request, Callback done) {
  const std::uint64_t id = core_->nextId++;
  auto transfer = std::make_unique<HttpTransfer>();
  HttpTransfer& t = *transfer;
  t.multi = core_->multi.get();
  t.done = std::move(done);
  core_->transfers.emplace(id, std::move(transfer));
  if (!t.multi) {
    t.Fail("the HTTP client is not available");
  } else if (t.easy.reset(curl_easy_init()); !t.easy) {
    t.Fail("cannot create an HTTP transfer");
  } else if (!Configure(t, request)) {
    t.Fail(t.errorText[0] ? t.errorText : "the request cannot be set up");
  } else if (curl_multi_add_handle(t.multi, t.easy.get()) != CURLM_OK) {
    t.Fail("the request cannot be started");
  } else {
    t.attached = true;
  }
  return Pending(core_, id);
}

std::size_t HttpClient::inFlight() const {
  return core_->transfers.size();
}

void HttpClient::WaitForActivity(double seconds) {
  if (!core_->multi || core_->transfers.empty()) return;
  // Keeps the wait between 0 and one minute: 90 seconds become 60000 ms, a negative value 0.
  const int ms = static_cast<int>(std::clamp(seconds * 1000, 0.0, 60000.0));
  curl_multi_poll(core_->multi.get(), nullptr, 0, ms, nullptr);
}

void HttpClient::Pump() {
  if (core_->transfers.empty()) return;
  if (core_->multi) {
    int running = 0;
    curl_multi_perform(core_->multi.get(), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(core_->multi.get(), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      char* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The result is copied into the call before Finish detaches the handle, after which
      // libcurl's message is no longer valid.
      if (transfer) reinterpret_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
    }
  }
  // A callback may send new requests or drop the claim of another finished one, so each finished
  // transfer is looked up again before its hand-over.
  std::vector<std::uint64_t> finished;
  for (const auto& [id, transfer] : core_->transfers)
    if (transfer->finished) finished.push_back(id);
  // Requests sent by these callbacks are not in the list and wait for a later Pump, even when they
  // failed at once.
  for (const std::uint64_t id : finished) {
    auto found = core_->transfers.find(id);
    if (found == core_->transfers.end()) continue;
    // Taken out of the map before the call, so a callback that cancels its own Pending does not
    // destroy the function being run.
    std::unique_ptr<HttpTransfer> transfer = std::move(found->second);
    core_->transfers.erase(found);
    if (transfer->done) transfer->done(std::move(transfer->reply));
  }
}

}  // namespace platform
