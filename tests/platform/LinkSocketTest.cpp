/*
 * Sends links through a Unix socket file in a temporary folder and checks what the listening side
 * receives, drops or refuses, then how DeepLinks raises such links on the runtime's frames. A
 * LinkSocket listens from its construction and gives links out when Receive is called, while the
 * static Send returns nothing on success and a reason otherwise. Raw sockets stand in for senders
 * and listeners that misbehave. Delivery can take several rounds, so the tests poll with short
 * sleeps and a limit.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "platform/DeepLinks.h"
#include "platform/LinkSocket.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/TempFolder.h"

using platform::LinkSocket;
using testing_support::TempFolder;

namespace {

// A sender that writes what it is given and keeps the connection open until destroyed.
class OpenSender {
 public:
  // Connects with plain socket calls, so that it can send what LinkSocket::Send refuses, such as
  // empty or oversized data. The folder's path must be short enough for sun_path, and the zeroed
  // address supplies the ending null.
  OpenSender(const std::filesystem::path& folder, const std::string& bytes) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (folder / LinkSocket::kFileName).string();
    std::copy(path.begin(), path.end(), address.sun_path);
    // MSG_NOSIGNAL turns a write to a closed connection into an error return, where SIGPIPE would
    // by default end the test process. An empty string sends 0 bytes and counts as connected.
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                 ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // Closing is what marks the end of the link for the receiver, so a sender kept alive is one
  // whose link is unfinished.
  ~OpenSender() { ::close(fd_); }
  bool connected() const { return connected_; }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

// Receives until `count` links came or `tries` rounds of 5 ms have passed.
std::vector<std::string> ReceiveAll(LinkSocket& socket, std::size_t count, int tries = 200) {
  std::vector<std::string> links;
  // One Receive can bring several links, so the result may hold more than count. If too few come,
  // the list is returned short and the caller's comparison fails; with the default tries that
  // takes at least a second.
  for (int i = 0; i < tries && links.size() < count; ++i) {
    for (std::string& link : socket.Receive()) links.push_back(std::move(link));
    if (links.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return links;
}

TEST(LinkSocketTest, HandsLinksOverAnOwnerOnlySocket) {
  TempFolder folder;
  LinkSocket socket(folder.Path());
  ASSERT_TRUE(socket.listening()) << socket.problem();
  struct stat file {};
  // lstat does not follow a symbolic link, so the type and mode are those of the entry in the
  // folder itself. The mode 0600 lets only the owner read and write.
  ASSERT_EQ(::lstat((folder.Path() / LinkSocket::kFileName).c_str(), &file), 0);
  EXPECT_TRUE(S_ISSOCK(file.st_mode));
  EXPECT_EQ(file.st_mode & 0777, 0600u);

  // Both sends succeed before Receive has been called once: a sender does not wait for the game to
  // read.
  EXPECT_EQ(LinkSocket::Send(folder.Path(), "first"), std::nullopt);
  EXPECT_EQ(LinkSocket::Send(folder.Path(), "second"), std::nullopt);
  EXPECT_EQ(ReceiveAll(socket, 2), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(socket.Receive().empty());
}

TEST(LinkSocketTest, ReachesAFolderDeeperThanASocketAddressHolds) {
  TempFolder root;
  // The two folder names alone add 120 characters to the root's path, more than the 108 bytes that
  // sun_path has on Linux.
  const std::filesystem::path deep = root.Path() / std::string(60, 'a') / std::string(60, 'b');
  std::filesystem::create_directories(deep);
  LinkSocket socket(deep);
  ASSERT_TRUE(socket.listening()) << socket.problem();
  EXPECT_EQ(LinkSocket::Send(deep, "deep"), std::nullopt);
  EXPECT_EQ(ReceiveAll(socket, 1), std::vector<std::string>{"deep"});
}

TEST(LinkSocketTest, ReplacesAnEndedGamesSocketButNothingElse) {
  TempFolder folder;
  { LinkSocket ended(folder.Path()); }
  {
    // A socket file left behind, as by a game that was killed.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (folder.Path() / LinkSocket::kFileName).string();
    std::copy(path.begin(), path.end(), address.sun_path);
    // bind fails if the path already exists, so this also shows that the ended socket above
    // removed its file. Closing the descriptor does not remove the file, which leaves it behind
    // with nobody listening.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
  }
  {
    LinkSocket socket(folder.Path());
    EXPECT_TRUE(socket.listening()) << socket.problem();
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / LinkSocket::kFileName))
      << "removed when the game ends";

  // An ordinary file under the socket's name must survive: the new socket refuses to listen and
  // leaves the contents as they were.
  std::ofstream(folder.Path() / LinkSocket::kFileName) << "a user's file";
  LinkSocket refused(folder.Path());
  EXPECT_FALSE(refused.listening());
  EXPECT_NE(refused.problem().find("not a socket"), std::string::npos);
  std::ifstream kept(folder.Path() / LinkSocket::kFileName);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "a user's file");
}

TEST(LinkSocketTest, DropsOversizedEmptyAndStalledSendsAndGoesOn) {
  TempFolder folder;
  LinkSocket socket(folder.Path(), std::chrono::milliseconds(50));
  ASSERT_TRUE(socket.listening());
  platform::LogCapture log;
  {
    // One byte over the limit, the smallest size that must be dropped.
    OpenSender oversized(folder.Path(), std::string(LinkSocket::kMaxLinkBytes + 1, 'x'));
    OpenSender stalled(folder.Path(), "half a li");
    ASSERT_TRUE(oversized.connected() && stalled.connected());
    { OpenSender empty(folder.Path(), ""); }
    // Longer than the 50 ms given to a sender. The 20 empty rounds that follow sleep for at least
    // 100 ms more, so the stalled sender runs out of time even if its time counts from the first
    // Receive. Both open senders live until the end of this block, so neither is ended by closing.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_TRUE(ReceiveAll(socket, 1, 20).empty());
  }
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "more than"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "did not finish in time"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "empty link"));
  EXPECT_EQ(LinkSocket::Send(folder.Path(), "after"), std::nullopt);
  EXPECT_EQ(ReceiveAll(socket, 1), std::vector<std::string>{"after"});
}

TEST(LinkSocketTest, MoreSendersThanReadAtOnceAllArrive) {
  TempFolder folder;
  LinkSocket socket(folder.Path());
  ASSERT_TRUE(socket.listening());
  // Held by pointer because a growing vector would copy OpenSender objects, and destroying the old
  // ones would close descriptors still in use.
  std::vector<std::unique_ptr<OpenSender>> waiting;
  for (std::size_t i = 0; i < LinkSocket::kMaxSenders; ++i)
    waiting.push_back(std::make_unique<OpenSender>(folder.Path(), "held" + std::to_string(i)));
  // Sends from its own thread, so that the main thread can go on to receive even if this send has
  // to wait. All places are taken by senders that have not finished, until waiting is cleared.
  std::thread late([&folder] { EXPECT_EQ(LinkSocket::Send(folder.Path(), "late"), std::nullopt); });
  socket.Receive();
  waiting.clear();
  const auto links = ReceiveAll(socket, LinkSocket::kMaxSenders + 1);
  // Joined before the assertion, which returns from the test on failure: destroying a thread that
  // is still joinable ends the process.
  late.join();
  ASSERT_EQ(links.size(), LinkSocket::kMaxSenders + 1);
  EXPECT_EQ(links.back(), "late");
}

TEST(LinkSocketTest, SendingSaysWhyItCouldNot) {
  TempFolder folder;
  const auto nobody = LinkSocket::Send(folder.Path(), "link");
  ASSERT_TRUE(nobody);
  EXPECT_NE(nobody->find("no game listens"), std::string::npos);
  LinkSocket socket(folder.Path());
  EXPECT_TRUE(LinkSocket::Send(folder.Path(), ""));
  EXPECT_TRUE(LinkSocket::Send(folder.Path(), std::string(LinkSocket::kMaxLinkBytes + 1, 'x')));
  // The empty and the oversized link are turned down on the sending side, so nothing reaches the
  // socket.
  EXPECT_TRUE(ReceiveAll(socket, 1, 20).empty());
}

TEST(LinkSocketTest, AGameThatStoppedReadingIsGivenUpOn) {
  TempFolder folder;
  // A listener that never takes a connection, its queue filled.
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = (folder.Path() / LinkSocket::kFileName).string();
  std::copy(path.begin(), path.end(), address.sun_path);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  std::vector<int> queued;
  for (int i = 0; i < 4; ++i) {
    // Non-blocking, so that the test itself does not hang once the queue is full. The results of
    // connect are ignored, because the later attempts are expected to fail.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    queued.push_back(fd);
  }
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(LinkSocket::Send(folder.Path(), "link"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  for (int fd : queued) ::close(fd);
  ::close(listener);
}

TEST(DeepLinksTest, RaisesOpenedAndHandedOverLinksOnTheNextFrame) {
  TempFolder folder;
  platform::Runtime runtime;
  platform::DeepLinks& links = platform::DeepLinks::Get();
  links.SetLaunchLink("launch");
  ASSERT_TRUE(links.Listen(folder.Path()));
  std::vector<std::string> raised;
  // Opens another link while links are being raised, to show that it is held for a later frame and
  // does not join the current one.
  links.deepLinkActivated.AddListener([&](const std::string& link) {
    raised.push_back(link);
    if (link == "scripted") links.Open("from a listener");
  });
  links.Open("scripted");
  ASSERT_EQ(LinkSocket::Send(folder.Path(), "handed over"), std::nullopt);
  EXPECT_TRUE(raised.empty()) << "only on the main thread's frame";
  runtime.Step();
  ASSERT_FALSE(raised.empty());
  EXPECT_EQ(raised.front(), "scripted");
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "from a listener"), 0)
      << "opened during a frame waits for the next";
  // A link handed over through the socket may need several frames, so frames are run until all
  // three links are there or 100 rounds have passed.
  for (int i = 0; i < 100 && raised.size() < 3; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    runtime.Step();
  }
  // Only the first place is fixed. The other two links come by different ways and in either order,
  // so they are sorted before comparing.
  std::sort(raised.begin() + 1, raised.end());
  EXPECT_EQ(raised, (std::vector<std::string>{"scripted", "from a listener", "handed over"}));
  EXPECT_EQ(links.absoluteURL(), "launch");
}

TEST(DeepLinksTest, LooksAtTheSocketEveryTenthOfASecondOfTheGamesClock) {
  TempFolder folder;
  platform::Runtime runtime;
  platform::DeepLinks& links = platform::DeepLinks::Get();
  ASSERT_TRUE(links.Listen(folder.Path()));
  std::vector<std::string> raised;
  links.deepLinkActivated.AddListener([&](const std::string& link) { raised.push_back(link); });
  // A fifth of the interval between looks: the three frames after the send add up to 3/5 of it,
  // short of the next look. Step is given the game's time, so the real sleeps further down do not
  // bring that look closer.
  const double frame = platform::DeepLinks::kLookSeconds / 5;
  runtime.Step(frame);
  ASSERT_EQ(LinkSocket::Send(folder.Path(), "handed over"), std::nullopt);
  for (int i = 0; i < 3; ++i) runtime.Step(frame);
  EXPECT_TRUE(raised.empty()) << "the frames within the tenth leave the socket alone";
  for (int i = 0; i < 100 && raised.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    runtime.Step(frame);
  }
  EXPECT_EQ(raised, std::vector<std::string>{"handed over"});
}

}  // namespace
