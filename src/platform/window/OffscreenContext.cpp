/*
 * Brings up EGL without a window, makes a context current and gives it a framebuffer of
 * renderbuffers to draw into. Create stores each handle as soon as it is valid, and the destructor
 * undoes just what was stored, so every early return cleans up after itself. Bind must run with
 * the context current, and replaces the framebuffer when the size changes.
 */
#include "platform/window/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "platform/window/Gl.h"
#include "platform/window/GlDrivers.h"

namespace platform::window {
namespace {

EGLDisplay SurfacelessDisplay() {
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  // The platform is an EGL client extension, so it is looked up without a display; the query gives
  // null where client extensions are not supported.
  if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
  const auto getDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  return getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(glm::ivec2 size, std::string& error) {
  std::unique_ptr<OffscreenContext> made(new OffscreenContext());
  EGLDisplay display = SurfacelessDisplay();
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    error = "no EGL surfaceless display (Mesa's EGL is needed)";
    return nullptr;
  }
  // Stored only once initialised, since a stored display is what makes the destructor call
  // eglTerminate.
  made->display_ = display;
  // A surface type of 0 asks for no kind of surface; left out, EGL would default to configs that
  // can draw to windows.
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  eglChooseConfig(display, configAttributes, &config, 1, &found);
  if (!eglBindAPI(EGL_OPENGL_API)) {
    error = "EGL cannot bind OpenGL";
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  EGLContext context = eglCreateContext(display, found > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    error = "EGL gave no OpenGL 3.3 core context";
    return nullptr;
  }
  // Should the next call fail, the destructor still destroys this context; Release then makes no
  // GL call, as no framebuffer exists yet.
  made->context_ = context;
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    error = "EGL cannot make the context current without a surface";
    return nullptr;
  }
  GlDrivers::KeepLoaded();
  made->Bind(size);
  return made;
}

OffscreenContext::~OffscreenContext() {
  if (!display_) return;
  if (context_) {
    // The GL objects go first, while the context can still take the calls that delete them.
    Release();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  eglTerminate(display_);
}

void OffscreenContext::Release() {
  if (!framebuffer_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  // Zeroed names let Release run again harmlessly and make the next Bind build afresh.
  framebuffer_ = colour_ = depth_ = 0;
}

void OffscreenContext::Bind(glm::ivec2 size) {
  // Going from 1920x1080 to 1280x720 rebuilds the target, while a second 1280x720 only binds it.
  // The framebuffer test covers a first call whose size equals the initial zero size_.
  if (size != size_ || !framebuffer_) {
    Release();
    size_ = size;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

}  // namespace platform::window
