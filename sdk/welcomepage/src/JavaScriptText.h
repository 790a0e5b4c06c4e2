#pragma once
// Building script statements from texts.

#include <QString>

#include <vector>

namespace vantrex {
namespace ui {

// The text as a single-quoted script string literal that yields the text
// unchanged.
QString javaScriptLiteral(const QString& text);

// "name('a', 'b');" with every argument written as a literal.
QString javaScriptCall(const QString& function, const std::vector<QString>& arguments);

} // namespace ui
} // namespace vantrex
