/*
 * Checks how outgoing addresses are encoded, filtered and handed to the desktop's opener. The
 * first three tests call static functions on plain strings. The next two go through the opener
 * that UrlOpener::Get() returns while a Runtime is alive: with no launcher set it records each
 * command, and with one it passes the command on to a real child process. The last test drives the
 * launcher alone.
 */
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/DesktopLauncher.h"
#include "platform/FileBytes.h"
#include "platform/Runtime.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"

using namespace platform;

TEST(UrlOpener, PercentEncodesEveryByteButTheUnreservedOnes) {
  struct Case {
    std::string text, encoded;
  };
  // The encoding goes byte by byte, with capital hex digits: the bytes C3 A9 become %C3%A9, one
  // escape for each byte. A percent sign is encoded too, so 100% gives 100%25.
  const Case cases[] = {
      {"FEEDBACK/SUGGESTION", "FEEDBACK%2FSUGGESTION"},
      {"two words", "two%20words"},
      {"a&b=c", "a%26b%3Dc"},
      {"why?", "why%3F"},
      {"#1", "%231"},
      {"100%", "100%25"},
      {"1+1", "1%2B1"},
      {"caf\xc3\xa9 \xe0\xa4\xb9", "caf%C3%A9%20%E0%A4%B9"},
      {"line\nnext\r\n", "line%0Anext%0D%0A"},
      {"Az09-._~", "Az09-._~"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlOpener::PercentEncode(c.text), c.encoded) << c.text;
}

TEST(UrlOpener, AMailCarriesItsSubjectAndBodyEncodedAndRefusesAnAddressThatIsNotOneMailbox) {
  // The ampersand in the body must become %26, or a mail program would read what follows it as
  // another field.
  EXPECT_EQ(UrlOpener::MailAddress("support@quillbury.example", "FEEDBACK/SUGGESTION", "\n\nApp Version:1.0 & more?"),
            "mailto:support@quillbury.example?subject=FEEDBACK%2FSUGGESTION&body=%0A%0AApp%20Version%3A1.0%20%26%20more%3F");
  // Each entry breaks one part of the mailbox form: a missing half, a second @, or a character
  // that would start a query, a list, a header line, a fragment or an escape. The result is no
  // address at all, not a trimmed one.
  for (const char* to : {"", "support", "@host", "user@", "a@b@c", "a@b?cc=x@y", "a@b&body=x", "a b@c", "a@b,c@d",
                         "a@b\nBcc:c@d", "a@b#x", "a@b%0A"})
    EXPECT_EQ(UrlOpener::MailAddress(to, "s", "b"), std::nullopt) << to;
}

TEST(UrlOpener, OnlyWebAndMailAddressesWithoutBlanksAreAccepted) {
  // The scheme is matched whatever its case, and characters such as $ and parentheses pass,
  // because the address is later given as one argument and not as shell text.
  for (const char* accepted : {"https://quillbury.example/cricket", "http://quillbury.example", "HTTPS://EXAMPLE.COM/A",
                               "mailto:a@b.example?subject=x", "https://x.example/?q=a%20b&r=$(touch%20x)"})
    EXPECT_TRUE(UrlOpener::Accepts(accepted)) << accepted;
  // Besides other schemes, this covers web schemes with no host, mailto with nothing after it, a
  // leading hyphen that a program could take for an option, and control bytes up to 0x7f.
  for (const char* refused : {"", "javascript:alert(1)", "file:///etc/passwd", "ftp://x.example", "data:text/html,x",
                              "x-scheme-handler://x", "https:", "https:/x.example", "https:///etc", "mailto:",
                              "quillbury.example", "-https://x.example", "https://a b.example", "https://x.example\n",
                              "https://x.example/\t", "https://x.example/\x7f", "/usr/bin/xterm"})
    EXPECT_FALSE(UrlOpener::Accepts(refused)) << refused;
  // The prefix is 18 bytes long, so this otherwise acceptable address is 18 bytes over the limit.
  EXPECT_FALSE(UrlOpener::Accepts("https://x.example/" + std::string(UrlOpener::kMaxAddressBytes, 'a')));
}

TEST(UrlOpener, HeadlessRecordsTheOpenersCommandWithTheAddressAsOneArgument) {
  Runtime runtime;
  UrlOpener& opener = UrlOpener::Get();
  EXPECT_TRUE(opener.OpenURL("https://quillbury.example/privacy?a=1&b=2"));
  EXPECT_FALSE(opener.OpenURL("file:///etc/passwd"));
  EXPECT_TRUE(opener.OpenMail("support@quillbury.example", "Hi there", "a&b"));
  EXPECT_FALSE(opener.OpenMail("a@b?cc=c@d", "Hi", "b"));
  // Four calls leave two entries, in call order: a refused address returns false and records
  // nothing.
  const std::vector<UrlOpener::Command> expected{
      {"xdg-open", "https://quillbury.example/privacy?a=1&b=2"},
      {"xdg-open", "mailto:support@quillbury.example?subject=Hi%20there&body=a%26b"}};
  EXPECT_EQ(opener.opened(), expected);
}

namespace {

// Waits for the launcher's programs to end; false past a few seconds.
bool AllEnded(DesktopLauncher& launcher) {
  // At most 500 rounds of 10 ms, so about five seconds. Reap runs after each sleep so that ended
  // programs stop being counted.
  for (int i = 0; i < 500 && launcher.running() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    launcher.Reap();
  }
  return launcher.running() == 0;
}

}  // namespace

// A stand-in desktop opener on the PATH writes what it was given: each argument on a line, and
// whether a descriptor the game held without close-on-exec reached it.
TEST(UrlOpener, TheDesktopFormStartsTheOpenerWithoutAShellAndWithNoneOfTheGamesFiles) {
  testing_support::TempFolder folder;
  const auto report = folder.Path() / "report";
  const auto opener = folder.Path() / "xdg-open";
  // O_CLOEXEC is left out on purpose, so the descriptor would survive exec if the launcher did
  // nothing about it.
  const int held = ::open((folder.Path() / "held").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  {
    // The inner scope closes the stream before the launch. Until then the text may be unflushed,
    // and Linux refuses to execute a file that is open for writing.
    std::ofstream script(opener);
    // The first redirection creates the report and the later two append to it. The stdin line is
    // written only if read gets a whole line.
    script << "#!/bin/sh\nfor word in \"$@\"; do printf '%s\\n' \"$word\"; done > '" << report.string() << "'\n"
           << "if [ -e /proc/$$/fd/" << held << " ]; then echo held; else echo closed; fi >> '" << report.string() << "'\n"
           << "read line && echo stdin >> '" << report.string() << "'\n";
  }
  ::chmod(opener.c_str(), 0700);
  testing_support::ScopedEnv path("PATH", folder.Path().string() + ":/usr/bin:/bin");

  Runtime runtime;
  DesktopLauncher launcher;
  UrlOpener& urls = UrlOpener::Get();
  // The lambda holds the launcher by reference, so nothing may be opened through it once this
  // test's launcher is gone.
  urls.SetLauncher([&launcher](const UrlOpener::Command& command) { return launcher.Start(command); });
  // Quotes, $(), a semicolon and backquotes would all mean something to a shell, so the report
  // matches only if none of them was interpreted.
  const std::string address = "https://x.example/?a='b'&c=$(touch%20" + (folder.Path() / "pwned").string() + ");d=`id`";
  ASSERT_TRUE(urls.OpenURL(address));
  EXPECT_TRUE(urls.opened().empty()) << "a launcher runs the command instead of recording it";
  // The report is complete only once the script has ended, so this wait has to come before reading
  // it.
  ASSERT_TRUE(AllEnded(launcher));
  ::close(held);
  // The address on a single line shows it arrived as one argument, and the absence of a third line
  // shows the script read no input.
  EXPECT_EQ(testing_support::FileBytes(report), address + "\nclosed\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pwned"));
}

TEST(UrlOpener, AMissingDesktopOpenerIsAFailureNotACrash) {
  testing_support::TempFolder folder;
  // PATH holds just the empty folder, so the name cannot be found even where xdg-open is
  // installed.
  testing_support::ScopedEnv path("PATH", folder.Path().string());
  DesktopLauncher launcher;
  EXPECT_FALSE(launcher.Start({"xdg-open", "https://x.example"}));
  EXPECT_FALSE(launcher.Start({}));
  EXPECT_EQ(launcher.running(), 0u);
}
