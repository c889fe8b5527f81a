#pragma once
// One star of the rating panel: its star picture, the face above it and its tag line.
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

struct RateButton {
  platform::ui::Image* starImage = nullptr;
  platform::ui::Image* emotionFace = nullptr;
  platform::ui::Text* tagLineText = nullptr;
};
