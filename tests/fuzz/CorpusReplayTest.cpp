// Replays every kept corpus seed and crash reproducer through its fuzz target with the ordinary build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  // Binary mode hands the target the exact bytes, with no line-end translation. A file that can't
  // be opened gives an empty vector.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzCorpus, EveryKeptInputRunsThroughItsTarget) {
  const std::filesystem::path root = std::filesystem::path(CRICKET_SOURCE_DIR) / "tests/fuzz/corpus";
  // Targets register themselves during static initialisation, so each fuzz file linked into this
  // build is covered without a list here.
  for (const auto& [name, target] : fuzz::Targets()) {
    const auto folder = root / name;
    // A target needs its folder, though an empty one passes.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << "no corpus for fuzz target " << name;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      SCOPED_TRACE(entry.path().string());
      const auto bytes = ReadBytes(entry.path());
      target(bytes.data(), bytes.size());
    }
  }
}

}  // namespace
