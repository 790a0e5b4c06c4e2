#pragma once
// The key-frame animation of a data set: a title and the key frames on their
// time line. The collection itself belongs to the key-frame library, which
// creates it; a data set's animation starts with a title only.

#include <memory>
#include <string>

// The key-frame library's collection (the same type the core's services
// and the key-frame dock name).
class KeyFrameCollection;

namespace vantrexzq {

struct KeyFrameAnimation {
    std::string name;
    std::shared_ptr<::KeyFrameCollection> collection;
};

} // namespace vantrexzq
