#pragma once
// A broken restart chain (a parent that does not exist, or a chain that
// returns to a run already in it): unlike other failures of a parent run, it
// fails the open of every run of the chain.

#include <sr3access/core/Exceptions.h>

namespace SR3Core {

class RestartChainError : public SR3Exception {
public:
    using SR3Exception::SR3Exception;
};

} // namespace SR3Core
