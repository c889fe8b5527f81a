/*
 * Turns a frame's draw lists into one indexed draw call per batch of the plan. The constructor
 * builds both programs, uploads the atlas and records the vertex layout in a vertex array; Draw
 * then plans the frame, sets the fixed state, has Upload fill the two buffers and walks the
 * batches, changing GL state only where it has to. The vertices must be uploaded in the order the
 * plan's indices assume, and Upload needs the vertex array bound first.
 */
#include "platform/window/DrawListRenderer.h"

#include <cstddef>
#include <cstdint>

#include "platform/window/Gl.h"

namespace platform::window {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform mat4 projection;
out vec2 texel;
out vec4 tint;
void main() {
  texel = uv;
  tint = colour;
  gl_Position = projection * vec4(position, 0.0, 1.0);
})";

constexpr const char* kFlatShader = R"(
in vec4 tint;
out vec4 fragment;
void main() { fragment = tint; })";

constexpr const char* kTexturedShader = R"(
in vec2 texel;
in vec4 tint;
uniform sampler2D picture;
out vec4 fragment;
void main() { fragment = tint * texture(picture, texel); })";

// The atlas's alpha alone, a quarter of its RGBA form, read as white with that alpha.
unsigned UploadAtlas(ImFontAtlas& atlas) {
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Sampling yields (1, 1, 1, coverage), so multiplying by the tint keeps the vertex colour and
  // scales its alpha alone.
  const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  // Rows are packed at one byte per texel. With the default alignment of 4, a width of 510 would
  // be read as rows of 512 bytes and the picture would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id)));
  return id;
}

void Scissor(const std::optional<DrawListPlan::Scissor>& scissor) {
  if (!scissor) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
}

unsigned TextureName(ImTextureID texture) { return static_cast<unsigned>(reinterpret_cast<std::intptr_t>(texture)); }

}  // namespace

// The program is declared before the projection, so it is already built when the uniform is looked
// up.
DrawListRenderer::Program::Program(const char* fragment)
    : program("widget", {kVertexShader}, {fragment}), projection(program.Uniform("projection")) {}

DrawListRenderer::DrawListRenderer(ImFontAtlas& atlas, DrawListPlan::OpaqueTexture opaque)
    : flat_(kFlatShader), textured_(kTexturedShader), opaque_(std::move(opaque)) {
  atlasTexture_ = UploadAtlas(atlas);
  // Must follow UploadAtlas, which is what sets TexID.
  atlas_ = {atlas.TexID, atlas.TexUvWhitePixel};
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The vertex array remembers this binding, so Draw gets the index buffer back by binding the
  // array alone. The GL_ARRAY_BUFFER binding is not remembered, so Upload binds it again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);
  glUseProgram(textured_.program.id());
  glUniform1i(textured_.program.Uniform("picture"), 0);
  glUseProgram(0);
}

DrawListRenderer::~DrawListRenderer() {
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteTextures(1, &atlasTexture_);
}

void DrawListRenderer::Upload(const ImDrawData& data, const DrawListPlan& plan) const {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // Null data only reserves storage, so the frame need not write into a block that earlier draws
  // may still be reading.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.TotalVtxCount * sizeof(ImDrawVert)), nullptr, GL_STREAM_DRAW);
  GLintptr at = 0;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImVector<ImDrawVert>& list = data.CmdLists[n]->VtxBuffer;
    const auto bytes = static_cast<GLsizeiptr>(list.Size * sizeof(ImDrawVert));
    glBufferSubData(GL_ARRAY_BUFFER, at, bytes, list.Data);
    // After a list of 100 vertices the next one starts at vertex 100, where the plan's indices
    // expect it.
    at += bytes;
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan.indices.size() * sizeof(std::uint32_t)),
               plan.indices.data(), GL_STREAM_DRAW);
}

void DrawListRenderer::Draw(const ImDrawData& data) {
  const auto width = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
  const auto height = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
  // Also keeps the projection below from dividing by a zero size.
  if (width <= 0 || height <= 0) return;
  const DrawListPlan plan = DrawListPlan::Make(data, atlas_, opaque_);
  if (plan.batches.empty()) return;

  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own factors so that coverage adds up in the framebuffer: 0.5 drawn over 0.5
  // leaves 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  Upload(data, plan);
  // Display pixels, origin top-left, to clip space.
  const float l = data.DisplayPos.x, r = l + data.DisplaySize.x, t = data.DisplayPos.y, b = t + data.DisplaySize.y;
  // Written column by column. For an 800 by 600 display at the origin, x from 0 to 800 maps to -1
  // to 1, and y 0 lands on 1, the top.
  const float projection[16] = {2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t), 0, 1};
  for (const Program* program : {&flat_, &textured_}) {
    glUseProgram(program->program.id());
    glUniformMatrix4fv(program->projection, 1, GL_FALSE, projection);
  }
  glActiveTexture(GL_TEXTURE0);

  const Program* program = nullptr;
  ImTextureID texture = nullptr;
  // Set by the first batch, then only where a batch differs from the one before.
  const DrawListPlan::Batch* last = nullptr;
  for (const DrawListPlan::Batch& batch : plan.batches) {
    const Program* wanted = batch.texture ? &textured_ : &flat_;
    if (wanted != program) glUseProgram((program = wanted)->program.id());
    // Tracked apart from the last batch, because a flat batch in between leaves the texture bound
    // and it need not be bound again.
    if (batch.texture && batch.texture != texture) glBindTexture(GL_TEXTURE_2D, TextureName(texture = batch.texture));
    if (!last || last->blended != batch.blended) batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    if (!last || last->scissor != batch.scissor) Scissor(batch.scissor);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.first * sizeof(std::uint32_t)));
    last = &batch;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace platform::window
