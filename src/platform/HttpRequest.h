#pragma once
// One HTTP request as the client sends it, and the reply it hands back. Plain values: a request can
// be built, copied and kept before it is sent.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpField {
  std::string name;
  std::string value;
};

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::vector<HttpField> headers;
  // The body of a POST, sent URL-encoded in this order.
  std::vector<HttpField> form;
  // Whole transfer, connection included; <= 0 waits as long as it takes.
  double timeoutSeconds = 0;

  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::vector<HttpField> form);

  // Percent-encodes every byte but letters, digits and "-._~", so the text can stand in a path
  // segment, a query value or a form field whatever it holds.
  static std::string Escape(std::string_view text);
  // "name=value&..." of the form fields, each part escaped.
  std::string FormBody() const;
};

struct HttpReply {
  // 0 when no reply came.
  long status = 0;
  std::string body;
  // Why the request failed: the transport's reason, or the status line of a status outside 2xx.
  // Empty when it succeeded.
  std::string error;

  bool Failed() const { return !error.empty(); }
};

}  // namespace platform
