#pragma once
// The key-frame animation of a data set: a title and the key frames on their
// time line. The collection itself belongs to the key-frame library, which
// creates it; a data set's animation starts with a title only.

#include <memory>
#include <string>

namespace vantrexzq {

class KeyFrameCollection;

struct KeyFrameAnimation {
    std::string name;
    std::shared_ptr<KeyFrameCollection> collection;
};

} // namespace vantrexzq
