#pragma once
// The checksum a saved match opens with: its first member "checksum" holds a hash of the object
// without it, so a file damaged or edited after the game wrote it is told from an intact one, and
// a truncated file still shows that it was sealed. A file without the member (written by hand or
// by an earlier build) is unsealed; its content is read as it stands.
#include <cstddef>
#include <string>
#include <string_view>

class SavedMatchSeal {
 public:
  enum class State { Intact, Changed, Unsealed };

  struct Opened {
    State state = State::Unsealed;
    // The object without its checksum member.
    std::string content;
  };

  // The bytes sealing adds to an object.
  static constexpr std::size_t kSealSize = 46;

  // Seals the text of one JSON object in place: its first member becomes the checksum.
  static void Seal(std::string& object);
  static Opened Open(std::string_view text);

 private:
  static std::string Checksum(std::string_view object);
};
