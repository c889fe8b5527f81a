// Draws every picture of the game into the folder given (assets/Pictures), one PNG a sprite name:
// build/release/make_pictures assets/Pictures
#include <cstdio>
#include <string>

#include "pictures/Pictures.h"

// Builds one sink that writes each picture handed to it as FOLDER/name.png, then passes that sink
// to the draw functions in turn. A failed write is reported and counted while the rest are still
// drawn. The exit code is 0 when every write succeeded, 1 when some failed and 2 for a wrong
// argument count.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  int written = 0, failed = 0;
  const pictures::Sink sink = [&](const std::string& name, const pictures::Canvas& picture) {
    if (picture.WritePng(folder + "/" + name + ".png")) {
      ++written;
    } else {
      std::fprintf(stderr, "make_pictures: cannot write %s/%s.png\n", folder.c_str(), name.c_str());
      ++failed;
    }
  };
  for (auto draw : {pictures::DrawFlags, pictures::DrawBanners, pictures::DrawControls, pictures::DrawIcons,
                    pictures::DrawPanels, pictures::DrawBackdrops, pictures::DrawDailyBonus, pictures::DrawLocker,
                    pictures::DrawSkillCards, pictures::DrawAds, pictures::DrawVRBowling})
    draw(sink);
  std::printf("make_pictures: %d pictures in %s\n", written, folder.c_str());
  return failed == 0 ? 0 : 1;
}
