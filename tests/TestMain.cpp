// The test binary's start. Run by hand it behaves as under `make test`: the ad stand-in fills
// nothing unless a test asks for ads, and a test that names no data folder writes into the build
// tree, never the user's own.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  ::setenv("CRICKET_ADS_FILL", "0", 0);
  ::setenv("XDG_DATA_HOME", CRICKET_TEST_DATA_HOME, 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
