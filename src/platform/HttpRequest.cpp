/*
 * Builds requests and turns form fields into a URL-encoded body, each name and value passing
 * through Escape before they are joined.
 */
#include "platform/HttpRequest.h"

#include <utility>

namespace platform {

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

HttpRequest HttpRequest::Post(std::string url, std::vector<HttpField> form) {
  HttpRequest request;
  request.method = Method::Post;
  request.url = std::move(url);
  request.form = std::move(form);
  return request;
}

std::string HttpRequest::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so that bytes above 0x7F give a valid index into kHex: the UTF-8 bytes C3 A9
    // become "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                            byte == '~';
    if (unreserved) {
      out += c;
      continue;
    }
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

std::string HttpRequest::FormBody() const {
  std::string body;
  for (const HttpField& field : form) {
    // Even a field with empty name and value has added "=", so an empty body means this is the
    // first field.
    if (!body.empty()) body += '&';
    body += Escape(field.name) + "=" + Escape(field.value);
  }
  return body;
}

}  // namespace platform
