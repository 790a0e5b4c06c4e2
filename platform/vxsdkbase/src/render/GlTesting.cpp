#include <vxsdkbase/testing_gl.h>

#include "render/FieldPlot.h"
#include "render/GlLoader.h"
#include "render/VertexBuffers.h"

namespace vxsdkbase {
namespace testing {

struct LoadedGl::Impl {
    vx::GlLoader loader;
};

LoadedGl::LoadedGl(const std::string &folder)
    : impl_(new Impl{vx::GlLoader(folder, vx::glPluginRequired())})
{
}

LoadedGl::~LoadedGl() = default;

vantrex::sdk::rendering::OpenGLInterface &LoadedGl::gl() const
{
    return impl_->loader.gl();
}

bool LoadedGl::fromPlugin() const
{
    return impl_->loader.fromPlugin();
}

std::string engineLibraryFolder()
{
    return vx::engineLibraryFolder();
}

std::string glPluginFileName()
{
    return vx::kGlPluginFile;
}

bool engineGlFromPlugin()
{
    return vx::glFromPlugin();
}

std::vector<std::string> glNotices()
{
    return vx::glNotices();
}

void clearGlNotices()
{
    vx::clearGlNotices();
}

std::vector<std::string> glSlotNames()
{
    return vx::glSlotNames();
}

uint64_t fieldDisplayListCompiles()
{
    return vx::currentDisplayLists().compiles();
}

size_t fieldDisplayListCount()
{
    return vx::currentDisplayLists().size();
}

uint64_t fieldVertexMeshUploads()
{
    return vx::currentVertexBuffers().uploads();
}

size_t fieldVertexMeshCount()
{
    return vx::currentVertexBuffers().size();
}

std::unique_ptr<vantrex::sdk::rendering::OpenGLInterface> makeBuiltInGl()
{
    return vx::makeSystemGl();
}

} // namespace testing
} // namespace vxsdkbase
