#pragma once
// A raw ENet host owned for a test: the other end of a transport, or a connection of its own.
#include <enet/enet.h>

#include <memory>

namespace testing_support {

struct EnetHostDeleter {
  void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using EnetHost = std::unique_ptr<ENetHost, EnetHostDeleter>;

}  // namespace testing_support
