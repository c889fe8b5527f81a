#pragma once
// Opens a web address or a mail. Only http, https and mailto addresses are taken; any other, or
// one with a blank or a control character in it, is refused with a warning. An accepted address
// becomes the desktop opener's command {"xdg-open", ADDRESS}, the address one argument. Headless
// the command is recorded, for tests to read; a window sets a launcher that starts it without a
// shell (DesktopLauncher).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RuntimeSystem.h"

namespace platform {

class Runtime;

class UrlOpener : public RuntimeSystem {
 public:
  static constexpr std::string_view kOpener = "xdg-open";
  // Far longer than any address the game opens, short enough for any command line.
  static constexpr std::size_t kMaxAddressBytes = 16 * 1024;

  using Command = std::vector<std::string>;
  // Starts a command on the desktop; false when it could not be started.
  using Launcher = std::function<bool(const Command&)>;

  explicit UrlOpener(Runtime&) {}
  // The live runtime's.
  static UrlOpener& Get();

  // False when refused, or when the launcher could not start the opener.
  bool OpenURL(std::string_view address);
  // "mailto:" TO "?subject=" SUBJECT "&body=" BODY, both percent-encoded; false when refused.
  bool OpenMail(std::string_view to, std::string_view subject, std::string_view body);

  static bool Accepts(std::string_view address);
  // The mail's address; nothing when `to` is not one plain mailbox (user@host).
  static std::optional<std::string> MailAddress(std::string_view to, std::string_view subject, std::string_view body);
  // Every byte but A-Z a-z 0-9 - . _ ~ as %XX (UTF-8 bytes each on its own, a space as %20).
  static std::string PercentEncode(std::string_view text);
  static Command OpenerCommand(std::string_view address) { return {std::string(kOpener), std::string(address)}; }

  // The commands recorded while no launcher was set.
  const std::vector<Command>& opened() const { return opened_; }
  // The window's desktop form; an empty one records again.
  void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

 private:
  std::vector<Command> opened_;
  Launcher launcher_;
};

}  // namespace platform
