#pragma once
// Draws the widget library's draw data with OpenGL 3.3 core in DrawListPlan's batches: the frame's
// vertices and indices uploaded once, flat colours by a program that samples no texture, blending
// and the scissor only for the batches that need them. It owns the font atlas's texture (the
// atlas's alpha, drawn as white) and gives the atlas its id. Needs its context current from
// construction to destruction; leaves blending, depth, culling and the scissor off.
#include "platform/window/DrawListPlan.h"
#include "platform/window/GlProgram.h"

namespace platform::window {

class DrawListRenderer {
 public:
  // `opaque` tells which of the pictures drawn are fully opaque.
  DrawListRenderer(ImFontAtlas& atlas, DrawListPlan::OpaqueTexture opaque);
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;
  ~DrawListRenderer();

  // Into the bound framebuffer, whose size is the data's display size times its scale.
  void Draw(const ImDrawData& data);

 private:
  // A program of the draw lists with its projection's uniform.
  struct Program {
    explicit Program(const char* fragment);
    GlProgram program;
    int projection = -1;
  };

  void Upload(const ImDrawData& data, const DrawListPlan& plan) const;

  Program flat_, textured_;
  DrawListPlan::Atlas atlas_;
  DrawListPlan::OpaqueTexture opaque_;
  unsigned atlasTexture_ = 0, vertexArray_ = 0, vertices_ = 0, indices_ = 0;
};

}  // namespace platform::window
