#pragma once
// A linked OpenGL program from a vertex and a fragment shader, each given as source parts joined in
// order after the GLSL 3.30 version line. Throws std::runtime_error with the compiler's log when
// either does not build. Needs its context current from construction to destruction.
#include <string>
#include <vector>

namespace platform::window {

class GlProgram {
 public:
  using Parts = std::vector<const char*>;

  // `what` names it in the error.
  GlProgram(const std::string& what, const Parts& vertex, const Parts& fragment);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  unsigned id() const { return id_; }
  // -1 when the program has no such uniform.
  int Uniform(const char* name) const;

 private:
  unsigned id_ = 0;
};

}  // namespace platform::window
