#pragma once
// A list of texts in an engine StringList_s handle that the object owns.
// Positions count from 1. Also used to spell a style path of any length.

#include <vxtoolbox/vxtoolbox_export.h>

#include <vxsdkbase/VexTypes.h>

#include <initializer_list>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

namespace vantrex {
namespace toolbox {

class VXTOOLBOX_EXPORT StringList {
public:
    // An empty list. Throws std::bad_alloc when the engine cannot make one.
    StringList();
    StringList(const StringList& other);
    // The given texts up to the first null one: StringList("Interface",
    // "OpenGLConfig", "UsingFBOs", nullptr); StringList("Name") is one text.
    template <typename... Rest,
              typename = std::enable_if_t<std::conjunction_v<std::is_convertible<Rest, const char*>...>>>
    explicit StringList(const char* first, Rest... rest) : StringList()
    {
        appendUntilNull({first, static_cast<const char*>(rest)...});
    }
    StringList& operator=(const StringList& other);
    virtual ~StringList();

    static StringList fromStdList(const std::list<std::string>& texts);
    static StringList fromStdList(const std::vector<std::string>& texts);

    // Appends every text of other (a copy of each).
    virtual bool append(const StringList& other);
    bool append(const char* text);
    bool append(const std::string& text);

    LgIndex_t size() const;
    // The text at position i (from 1); empty when there is none.
    std::string get(LgIndex_t i) const;

    // The handle to pass to engine functions; it stays owned by this list.
    StringList_s* getRef() const { return m_list; }

private:
    void appendUntilNull(std::initializer_list<const char*> texts);

    StringList_s* m_list = nullptr;
};

} // namespace toolbox
} // namespace vantrex
