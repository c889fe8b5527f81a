#pragma once
// Reads one HTTP/1.1 request from the front of a connection's bytes, within caps on the header
// block and the body. Pure: it says whether more bytes are needed, what it refused and with which
// status, or the whole request and how many bytes it took.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class HttpRequestParser {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  struct Limits {
    std::size_t maxHeaderBytes = 8192;
    std::size_t maxHeaders = 64;
    std::size_t maxBodyBytes = 1u << 20;
  };

  struct Request {
    std::string method;
    // As sent, still percent-encoded.
    std::string target;
    // Decoded, without the query.
    std::string path;
    // Undecoded, after the "?".
    std::string query;
    // Names as sent, values without surrounding blanks.
    Fields headers;
    std::string body;
    bool keepAlive = true;

    // The first header of this name, any case.
    std::optional<std::string> Header(std::string_view name) const;
  };

  enum class State { NeedMore, Ready, Refused };

  struct Result {
    State state = State::NeedMore;
    Request request;
    // Bytes the request took from the front of the buffer, when Ready.
    std::size_t consumed = 0;
    // The status to answer, when Refused: 400, 413, 431 or 501.
    int status = 0;
  };

  static Result Parse(std::string_view bytes, const Limits& limits);

  // "%41+b" into "A b" when plus is a space; nothing for a broken escape.
  static std::optional<std::string> Decode(std::string_view text, bool plusIsSpace);
  // "a=1&b=2" into its fields, decoded, in order; nothing for a broken escape.
  static std::optional<Fields> SplitFields(std::string_view text);
};
