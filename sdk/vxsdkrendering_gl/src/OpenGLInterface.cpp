// This library holds the exported copy of the interface's special members
// and virtual table.
#define OPENGL_INTERFACE_EXPORT_MEMBERS
#include <vxsdkrendering_gl/OpenGLInterface.h>
