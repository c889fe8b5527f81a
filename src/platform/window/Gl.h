#pragma once
// OpenGL 3.3 core entry points, resolved by the vendor-neutral GL library at link time.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
