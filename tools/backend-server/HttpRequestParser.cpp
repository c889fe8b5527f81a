/*
 * Parse starts from the front of the buffer on each call and keeps nothing in between, so the
 * caller appends bytes and calls again while the state is NeedMore. It looks for the blank line
 * after the headers, reads the request line and the headers, settles the body's length, and only
 * then asks whether the body has arrived. The first rule broken decides the refusal status. A
 * finished request holds copies of its text, so the caller may change the buffer afterwards.
 */
#include "backend-server/HttpRequestParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <strings.h>

namespace {

using Result = HttpRequestParser::Result;
using State = HttpRequestParser::State;

constexpr std::string_view kHeaderEnd = "\r\n\r\n";
// The backend has no other; a reply to HEAD would also have to go without its body.
constexpr std::array<std::string_view, 2> kMethods = {"GET", "POST"};

Result Refuse(int status) {
  Result result;
  result.state = State::Refused;
  result.status = status;
  return result;
}

// The sizes are compared first because strncasecmp is given one length for both views, which need
// not end in a terminator.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool TokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "METHOD TARGET HTTP/1.x": the target must be a path, the version 1.0 or 1.1. The status to
// refuse it with, or 0.
int ParseRequestLine(std::string_view line, HttpRequestParser::Request& request, bool& oldVersion) {
  const auto first = line.find(' ');
  const auto second = line.rfind(' ');
  if (first == std::string_view::npos || second == first) return 400;
  const std::string_view method = line.substr(0, first);
  const std::string_view target = line.substr(first + 1, second - first - 1);
  const std::string_view version = line.substr(second + 1);
  if (method.empty() || !std::all_of(method.begin(), method.end(), TokenChar)) return 400;
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return 400;
  // The line is cut at its first and last space, so a surplus space ends up in the target and is
  // refused here: "GET /a b HTTP/1.1" has the target "/a b".
  if (target.empty() || target.front() != '/' ||
      std::any_of(target.begin(), target.end(), [](char c) { return c <= ' ' || c == 0x7f; }))
    return 400;
  const auto mark = target.find('?');
  // The query is cut off before decoding, so an escaped question mark stays in the path:
  // "/a%3Fb?c=1" gives the path "/a?b" and the query "c=1".
  auto path = HttpRequestParser::Decode(target.substr(0, mark), false);
  if (!path) return 400;
  // Judged last, so 501 means a well-formed line with another method; a malformed line gets 400
  // whatever its method.
  if (std::find(kMethods.begin(), kMethods.end(), method) == kMethods.end()) return 501;
  request.method = method;
  request.target = target;
  request.path = std::move(*path);
  request.query = mark == std::string_view::npos ? std::string() : std::string(target.substr(mark + 1));
  oldVersion = version == "HTTP/1.0";
  return 0;
}

// "Name: value" lines; folded or nameless lines are refused.
bool ParseHeaders(std::string_view block, std::size_t maxHeaders, HttpRequestParser::Fields& headers) {
  // Parse cuts the block before the closing blank line, so the last header has no "\r\n" of its
  // own and is taken when the search finds none.
  while (!block.empty()) {
    const auto end = block.find("\r\n");
    const std::string_view line = block.substr(0, end);
    block = end == std::string_view::npos ? std::string_view() : block.substr(end + 2);
    const auto colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) return false;
    const std::string_view name = line.substr(0, colon);
    // A blank is no token character, which refuses both a folded line's leading blank and a blank
    // before the colon.
    if (!std::all_of(name.begin(), name.end(), TokenChar)) return false;
    const std::string_view value = Trim(line.substr(colon + 1));
    // Lines are split only at the full "\r\n", so a lone CR or LF would otherwise stay inside a
    // value.
    if (std::any_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }))
      return false;
    if (headers.size() == maxHeaders) return false;
    headers.emplace_back(name, value);
  }
  return true;
}

// The declared body length: absent is 0; several must agree; anything but digits is refused.
std::optional<std::size_t> BodyLength(const HttpRequestParser::Fields& headers) {
  // Nothing returned means refuse, which differs from a length of 0. Repeats are compared as
  // numbers: "5" and "05" agree, "5" and "6" don't, and "5, 5" in one header fails at the comma.
  std::optional<std::size_t> length;
  for (const auto& [name, value] : headers) {
    if (!SameText(name, "Content-Length")) continue;
    std::size_t parsed = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (length && *length != parsed) return std::nullopt;
    length = parsed;
  }
  return length.value_or(0);
}

bool KeepAlive(const HttpRequestParser::Request& request, bool oldVersion) {
  const std::string connection = request.Header("Connection").value_or("");
  if (SameText(connection, "close")) return false;
  // HTTP/1.1 stays open unless told "close"; HTTP/1.0 closes unless told "keep-alive".
  return !oldVersion || SameText(connection, "keep-alive");
}

}  // namespace

std::optional<std::string> HttpRequestParser::Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameText(key, name)) return value;
  return std::nullopt;
}

Result HttpRequestParser::Parse(std::string_view bytes, const Limits& limits) {
  const auto headerEnd = bytes.find(kHeaderEnd);
  // Without this cap a client that never ends its headers would be asked for more bytes forever.
  if (headerEnd == std::string_view::npos)
    return bytes.size() > limits.maxHeaderBytes ? Refuse(431) : Result{};
  if (headerEnd + kHeaderEnd.size() > limits.maxHeaderBytes) return Refuse(431);

  const std::string_view head = bytes.substr(0, headerEnd);
  const auto lineEnd = head.find("\r\n");
  Result result;
  Request& request = result.request;
  bool oldVersion = false;
  if (const int refusal = ParseRequestLine(head.substr(0, lineEnd), request, oldVersion)) return Refuse(refusal);
  if (lineEnd != std::string_view::npos &&
      !ParseHeaders(head.substr(lineEnd + 2), limits.maxHeaders, request.headers))
    return Refuse(400);
  // Bodies come with a length; chunked uploads are not taken.
  if (request.Header("Transfer-Encoding")) return Refuse(501);
  const auto length = BodyLength(request.headers);
  if (!length) return Refuse(400);
  // Decided on the declared length, before waiting for any of the body.
  if (*length > limits.maxBodyBytes) return Refuse(413);

  const std::size_t bodyStart = headerEnd + kHeaderEnd.size();
  // The subtraction can't wrap, since the blank line was found inside the buffer. What was parsed
  // so far is dropped and read again on the next call.
  if (bytes.size() - bodyStart < *length) return Result{};
  request.body = bytes.substr(bodyStart, *length);
  request.keepAlive = KeepAlive(request, oldVersion);
  result.state = State::Ready;
  // Bytes past this belong to the next request: 40 bytes of headers with their blank line and a
  // 5-byte body take 45 of a 60-byte buffer and leave 15.
  result.consumed = bodyStart + *length;
  return result;
}

std::optional<std::string> HttpRequestParser::Decode(std::string_view text, bool plusIsSpace) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+' && plusIsSpace) {
      out.push_back(' ');
    } else if (c != '%') {
      out.push_back(c);
    } else {
      // Both digits must be there: in "%4" the index of the second digit equals the size, so the
      // text is refused.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      // "%41" gives 4 * 16 + 1 = 65, the letter A. The output isn't scanned again, so "%2541"
      // becomes "%41" and stays so.
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    }
  }
  return out;
}

std::optional<HttpRequestParser::Fields> HttpRequestParser::SplitFields(std::string_view text) {
  Fields fields;
  while (!text.empty()) {
    const auto amp = text.find('&');
    const std::string_view part = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    if (part.empty()) continue;
    const auto equals = part.find('=');
    // Split before decoding, so an escaped "&" or "=" remains part of its text. "a=b=c" gives a
    // the value "b=c", and a bare "a" gives it an empty one.
    auto name = Decode(part.substr(0, equals), true);
    auto value = Decode(equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1), true);
    if (!name || !value) return std::nullopt;
    fields.emplace_back(std::move(*name), std::move(*value));
  }
  return fields;
}
