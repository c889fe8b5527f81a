// The backend server's reading of requests: whatever bytes arrive, the parser needs more, refuses
// with one of its statuses, or takes a request that lies within the bytes and within its caps and
// reads the same again from exactly the bytes it took; the form and query fields decode or refuse.
#include <string>

#include "backend-server/HttpRequestParser.h"
#include "fuzz/FuzzTarget.h"

CRICKET_FUZZ_TARGET(BackendRequest) {
  const std::string_view bytes = fuzz::Text(data, size);
  HttpRequestParser::Limits limits;
  limits.maxHeaderBytes = 512;
  limits.maxBodyBytes = 2048;
  limits.maxHeaders = 16;
  const auto result = HttpRequestParser::Parse(bytes, limits);
  using State = HttpRequestParser::State;
  if (result.state == State::Refused) {
    const int s = result.status;
    fuzz::Expect(s == 400 || s == 413 || s == 431 || s == 501, "a refusal carries a known status");
    return;
  }
  if (result.state == State::NeedMore) {
    fuzz::Expect(bytes.size() <= limits.maxHeaderBytes + limits.maxBodyBytes, "waiting stays within the caps");
    return;
  }
  const auto& request = result.request;
  fuzz::Expect(result.consumed <= bytes.size(), "a request lies within the bytes");
  fuzz::Expect(request.body.size() <= limits.maxBodyBytes, "a body stays within its cap");
  fuzz::Expect(request.headers.size() <= limits.maxHeaders, "the headers stay within their cap");
  fuzz::Expect(!request.path.empty() && request.path.front() == '/', "a path starts with a slash");
  const auto again = HttpRequestParser::Parse(bytes.substr(0, result.consumed), limits);
  fuzz::Expect(again.state == State::Ready && again.consumed == result.consumed && again.request.body == request.body &&
                   again.request.target == request.target,
               "the bytes taken read as the same request");
  for (const std::string& fields : {request.query, request.body})
    if (const auto split = HttpRequestParser::SplitFields(fields))
      for (const auto& [name, value] : *split)
        fuzz::Expect(name.size() <= fields.size() && value.size() <= fields.size(), "decoding never grows a text");
}
