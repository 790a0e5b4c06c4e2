// Geometry the field plot computes from the data to draw it (contour lines,
// slices, iso-surfaces), kept per frame under a name while what it was made
// from (its key) stays the same. A frame's drawing marks what it uses; what
// the frame's last drawing did not use is dropped.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace vx {

class GeometryCache {
public:
    // The geometry named name in the frame's drawing, made again by make
    // (returning a std::shared_ptr<T>) when the key differs from the one it
    // was made with.
    template <class T, class Make>
    std::shared_ptr<const T> get(VexUniqueID_t frameID, const std::string &name, const std::string &key, Make &&make)
    {
        Entry &e = entries_[{frameID, name}];
        e.used = true;
        if (!e.value || e.key != key) {
            e.value.reset();
            std::shared_ptr<const T> made = make();
            e.value = made;
            e.key = key;
            return made;
        }
        return std::static_pointer_cast<const T>(e.value);
    }
    // The start of a frame's drawing also drops the geometry of frames that
    // are gone.
    void beginFrame(VexUniqueID_t frameID);
    void endFrame(VexUniqueID_t frameID);
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const void> value;
        bool used = false;
    };
    std::map<std::pair<VexUniqueID_t, std::string>, Entry> entries_;
};

} // namespace vx
