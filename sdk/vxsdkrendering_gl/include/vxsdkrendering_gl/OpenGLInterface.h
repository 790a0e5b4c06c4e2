// The OpenGL interface of the SDK's rendering library; the class lives below
// the SDK, where the engine reaches it too.
#pragma once

#include <opengl_interface/OpenGLInterface.h>
