#include <sr3access/core/Exceptions.h>

#include "Format.h"

#include <H5Cpp.h>

#include <cstdio>

namespace SR3Core {

namespace {

herr_t collectDescription(unsigned, const H5E_error2_t* record, void* data)
{
    static_cast<std::vector<std::string>*>(data)->emplace_back(record->desc ? record->desc : "");
    return 0;
}

} // namespace

SR3Exception::SR3Exception(std::string message, int32_t code)
    : message_(std::move(message))
    , code_(code)
{
}

SR3Exception::SR3Exception(const H5::Exception& e)
{
    H5Ewalk2(H5E_DEFAULT, H5E_WALK_DOWNWARD, collectDescription, &context_);
    H5Eprint2(H5E_DEFAULT, stderr);
    std::string stack;
    for (const std::string& text : context_)
        stack += text + " ";
    message_ = format("HDF Error %s [%s] in function [%s]", stack.c_str(), e.getDetailMsg().c_str(),
                      e.getFuncName().c_str());
}

SR3Exception::SR3Exception(const H5::Exception& e, const char* file, int line)
    : message_(format("[%s] in function [%s] file:%s at line %d\n", e.getDetailMsg().c_str(),
                      e.getFuncName().c_str(), file, line))
{
}

SR3Exception::SR3Exception(const SR3Exception& other) = default;
SR3Exception& SR3Exception::operator=(const SR3Exception& other) = default;

SR3Exception::~SR3Exception()
{
    H5Eclear2(H5E_DEFAULT);
}

const char* SR3Exception::what() const noexcept
{
    if (!message_.empty())
        return message_.c_str();
    if (!context_.empty())
        return context_.front().c_str();
    const char* base = std::exception::what();
    if (base && *base)
        return base;
    return "Something bad happened";
}

SR3ReadException::SR3ReadException(std::string message, int32_t kind)
    : SR3Exception(std::move(message))
    , kind_(kind)
{
}

} // namespace SR3Core
