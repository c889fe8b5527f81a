/*
 * Colours and prints the placards through their renderers' materials, skipping a renderer that is
 * not set. Start-up sets the tints and the first faces; the public setters then change textures
 * alone, so the tints stay.
 */
#include "presentation/CrowdPropsController.h"

#include "platform/render/Renderer.h"

namespace {

constexpr const char* kBaseColor = "_BaseColor";
constexpr const char* kBaseMap = "_BaseMap";

void Paint(platform::Renderer* part, platform::Color color) {
  if (part) part->material().SetColor(kBaseColor, color);
}

void PrintFace(platform::Renderer* face, const std::string& texture) {
  if (face) face->material().SetTexture(kBaseMap, texture);
}

}  // namespace

void CrowdPropsController::OnStart() {
  Paint(baseMaterial6, platform::Color::Yellow());
  Paint(sixMaterial, platform::Color::Black());
  Paint(baseMaterial4, platform::Color::Red());
  Paint(fourMaterial, platform::Color::White());
  SetSixFourTexture();
}

// The first name goes to the four placard and the second to the six, so passing one texture twice
// makes both show the same face.
void CrowdPropsController::Print(const std::string& onFour, const std::string& onSix) {
  PrintFace(fourMaterial, onFour);
  PrintFace(sixMaterial, onSix);
}

void CrowdPropsController::SetSixFourTexture() { Print(fourTexture, sixTexture); }
void CrowdPropsController::SetOutTexture() { Print(outTexture, outTexture); }
void CrowdPropsController::SetFourTexture() { Print(fourTexture, fourTexture); }
void CrowdPropsController::SetSixTexture() { Print(sixTexture, sixTexture); }
