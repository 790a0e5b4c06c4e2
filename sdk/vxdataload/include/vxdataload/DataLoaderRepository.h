#pragma once
// The loaders the user can choose from. Every request builds a fresh list:
// the file-loader resolvers (when asked for), the built-in layout loader,
// the built-in data loader, then the add-on loaders registered with the
// engine that have a launch callback. Each loader is made by the one
// replaceable creator. GUI (engine) thread only.

#include <vxdataload/DataLoaderInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace vantrex {
namespace dataload {

class VXDATALOAD_EXPORT DataLoaderRepository {
public:
    using Creator = boost::function<boost::shared_ptr<DataLoaderInterface>(
        const DataLoaderInterface::Properties&, int64_t clientData, VexGenericFunction_pf callback)>;
    using LoaderList = std::vector<boost::shared_ptr<DataLoaderInterface>>;
    using ResolverList = std::vector<boost::shared_ptr<const FileLoaderResolverInterface>>;

    static const std::string VANTREX_LAYOUT_LOADER_NAME;
    static const std::string VANTREX_DATA_LOADER_NAME;

    // Made on the first call; the library never deletes it.
    static DataLoaderRepository& getInstance();

    // Starts with the default creator and no resolvers.
    DataLoaderRepository();
    DataLoaderRepository(const DataLoaderRepository&) = delete;
    DataLoaderRepository& operator=(const DataLoaderRepository&) = delete;
    // Deleting the singleton lets the next getInstance make a fresh one.
    virtual ~DataLoaderRepository();

    // Throws boost::bad_function_call when the creator is empty.
    LoaderList dataLoaderInterfaces(bool includeFileLoaderResolvers);
    bool isModernLoader(boost::shared_ptr<const DataLoaderInterface> loader) const;
    // The first modern loader with a pattern equal to "*" and the extension
    // (with its dot, case counts); empty for none and for an empty
    // extension.
    boost::shared_ptr<DataLoaderInterface> loaderForFileExtension(const std::string& extension);

    void registerDataLoaderCreator(const Creator& creator);
    // Makes a DataLoader.
    static boost::shared_ptr<DataLoaderInterface> defaultDataLoaderCreator(
        const DataLoaderInterface::Properties& properties, int64_t clientData, VexGenericFunction_pf callback);

    // Replaces the whole resolver list.
    void setFileLoaderResolvers(ResolverList resolvers);
    // The first resolver whose name equals the given one exactly.
    boost::shared_ptr<const FileLoaderResolverInterface> fileLoaderResolver(const std::string& name) const;
    bool isFileLoaderResolver(const std::string& name) const;

private:
    // The add-on loader of that engine index, or empty when it has no name.
    boost::shared_ptr<DataLoaderInterface> createDataLoader(int32_t index);

    Creator m_creator;
    ResolverList m_fileLoaderResolvers;
};

} // namespace dataload
} // namespace vantrex
