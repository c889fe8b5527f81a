#pragma once
// The crowd's four and six placards: each is a base and a printed face, each part the first
// material of its renderer. On the first frame the bases and faces are coloured and the faces
// printed, the six on the six placard and the four on the four placard; the other faces are for
// scene events.
#include <string>

#include "platform/Component.h"

namespace platform {
class Renderer;
}

class CrowdPropsController : public platform::Component {
 public:
  std::string outTexture, fourTexture, sixTexture;
  platform::Renderer* baseMaterial4 = nullptr;
  platform::Renderer* baseMaterial6 = nullptr;
  platform::Renderer* fourMaterial = nullptr;
  platform::Renderer* sixMaterial = nullptr;

  void SetSixFourTexture();
  void SetOutTexture();
  void SetFourTexture();
  void SetSixTexture();

 protected:
  void OnStart() override;

 private:
  void Print(const std::string& onFour, const std::string& onSix);
};
