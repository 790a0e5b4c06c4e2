#include <zqgrid/PreprocessReport.h>

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace vantrexzq {

namespace {

PreprocessReportSink& installedSink()
{
    static PreprocessReportSink sink;
    return sink;
}

// The text of the format and arguments: a buffer of 1008 characters holds
// nearly every text; a longer one is formatted again into its full size.
std::string formatted(const char* format, va_list arguments)
{
    char buffer[1008];
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length < 0)
        return std::string();
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

PreprocessReportSink setPreprocessReportSink(PreprocessReportSink sink)
{
    return std::exchange(installedSink(), std::move(sink));
}

void preprocessReport(const char* format, ...)
{
    const PreprocessReportSink& sink = installedSink();
    if (!sink || !format)
        return;
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formatted(format, arguments);
    va_end(arguments);
    sink(text);
}

} // namespace vantrexzq
