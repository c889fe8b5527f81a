/*
 * Builds a GL program in two steps, compiling each stage and then linking the pair, and turns a
 * failure of either into an exception once what was made so far is deleted. The id kept at the end
 * is the one uniforms are looked up in.
 */
#include "platform/window/GlProgram.h"

#include <stdexcept>

#include "platform/window/Gl.h"

namespace platform::window {
namespace {

unsigned Compile(const std::string& what, GLenum kind, const GlProgram::Parts& source) {
  const unsigned shader = glCreateShader(kind);
  // GLSL wants the version line ahead of any other code, so the caller's parts follow it and carry
  // none of their own.
  std::vector<const char*> parts{"#version 330 core\n"};
  parts.insert(parts.end(), source.begin(), source.end());
  glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[512] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glDeleteShader(shader);
  throw std::runtime_error(what + " shader: " + log);
}

}  // namespace

GlProgram::GlProgram(const std::string& what, const Parts& vertex, const Parts& fragment) {
  const unsigned vertexShader = Compile(what, GL_VERTEX_SHADER, vertex);
  unsigned fragmentShader = 0;
  try {
    fragmentShader = Compile(what, GL_FRAGMENT_SHADER, fragment);
  } catch (...) {
    glDeleteShader(vertexShader);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertexShader);
  glAttachShader(id_, fragmentShader);
  glLinkProgram(id_);
  // A shader still attached is only marked here; GL frees it along with the program.
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);
  int ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(id_);
    throw std::runtime_error(what + " shader: link failed");
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace platform::window
