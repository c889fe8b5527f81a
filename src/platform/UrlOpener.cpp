/*
 * Checks an address, wraps it in an opener command and launches or records that command. OpenMail
 * builds its address from parts and hands it to OpenURL, so a mail meets the same checks as a web
 * address. The checks read the text alone: its length, bytes, scheme and the start of its target.
 */
#include "platform/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "platform/HttpRequest.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace platform {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Blanks and control bytes would split or forge the command line a desktop opener builds.
bool Printable(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Compared as unsigned because a UTF-8 byte such as 0xC3 is negative where char is signed and
    // would then be refused.
    return byte > 0x20 && byte != 0x7f;
  });
}

// A web address has a host after "//"; a mail address something after the colon.
bool HasTarget(std::string_view scheme, std::string_view rest) {
  if (scheme == "mailto") return !rest.empty();
  // The size test guards rest[2]. "//" is too short and "///x" has an empty host, so both are
  // refused.
  return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
}

}  // namespace

UrlOpener& UrlOpener::Get() { return Runtime::Current().GetSystem<UrlOpener>(); }

bool UrlOpener::Accepts(std::string_view address) {
  if (address.empty() || address.size() > kMaxAddressBytes || !Printable(address)) return false;
  const auto colon = address.find(':');
  if (colon == std::string_view::npos) return false;
  // Only this copy is lowercased for the comparison; the command gets the address as it was
  // written.
  const std::string scheme = Lower(address.substr(0, colon));
  if (scheme != "http" && scheme != "https" && scheme != "mailto") return false;
  return HasTarget(scheme, address.substr(colon + 1));
}

bool UrlOpener::OpenURL(std::string_view address) {
  if (!Accepts(address)) {
    Log::Warning("open: \"{}\" is refused: only http, https and mailto addresses without blanks are opened",
                 address.substr(0, 256));
    return false;
  }
  Command command = OpenerCommand(address);
  if (!launcher_) {
    opened_.push_back(std::move(command));
    return true;
  }
  return launcher_(command);
}

std::optional<std::string> UrlOpener::MailAddress(std::string_view to, std::string_view subject,
                                                  std::string_view body) {
  // One plain mailbox: anything that would start the query or name a second recipient is refused.
  const auto at = to.find('@');
  // "a@b" passes: the @ is at 1, and 2 is below the size of 3. "@b" and "a@" fail.
  const bool plain = Printable(to) && to.find_first_of("?&#%,;:/<>\"\\") == std::string_view::npos &&
                     at != std::string_view::npos && at > 0 && at + 1 < to.size() && to.find('@', at + 1) == std::string_view::npos;
  if (!plain) return std::nullopt;
  // The recipient goes in unencoded, so the test above is what keeps it from adding fields.
  return "mailto:" + std::string(to) + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

bool UrlOpener::OpenMail(std::string_view to, std::string_view subject, std::string_view body) {
  const auto address = MailAddress(to, subject, body);
  if (!address) {
    Log::Warning("open: \"{}\" is not one mail address; no mail is opened", to.substr(0, 256));
    return false;
  }
  // A long body can push the address over kMaxAddressBytes, and OpenURL then refuses it.
  return OpenURL(*address);
}

std::string UrlOpener::PercentEncode(std::string_view text) { return HttpRequest::Escape(text); }

}  // namespace platform
