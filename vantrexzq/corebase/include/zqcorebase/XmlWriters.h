#pragma once
// The element writers of the system's XML files: one element per line, no
// indentation, every element name taken from the keyword table by its id
// (XmlKeywords.h; an unknown id writes "#ERROR#"). Texts are written with
// markup characters and line breaks as character references, so that any
// text reads back unchanged through XMLFile. Numbers are formatted in the
// "C" locale. A failed write raises the file's write error
// (FileAbstract::hasWriteError; a file opened with openReplacing then fails
// its commit).
//
// Order: open the file for writing, writeXMLHeader, the root's opening tag,
// the sections, the root's closing tag.

#include <zqcorebase/zqcorebase_export.h>

#include <zqcorebase/FileAbstract.h>

#include <string>

namespace vantrexzq {

// "<?xml version='1.0' ?>" and a line feed.
ZQCOREBASE_EXPORT void writeXMLHeader(FileAbstract& file);
// "<name>" / "</name>" and a line feed.
ZQCOREBASE_EXPORT void writeXMLOpenTag(FileAbstract& file, int id);
ZQCOREBASE_EXPORT void writeXMLCloseTag(FileAbstract& file, int id);
// "<name>text</name>" and a line feed, the text escaped (null: empty).
ZQCOREBASE_EXPORT void writeXMLText(FileAbstract& file, int id, const char* text);
ZQCOREBASE_EXPORT void writeXMLString(FileAbstract& file, int id, const std::string& text);
// "<name><![CDATA[text]]></name>" and a line feed; the text goes unescaped
// and may span lines. A text holding "]]>" cannot stand in a CDATA section
// and is written as writeXMLText writes it.
ZQCOREBASE_EXPORT void writeXMLCData(FileAbstract& file, int id, const char* text);
// "%d".
ZQCOREBASE_EXPORT void writeXMLInt(FileAbstract& file, int id, int value);
// "%g" for a negative precision, else "%.*f" with that many digits (at most
// 300).
ZQCOREBASE_EXPORT void writeXMLDouble(FileAbstract& file, int id, double value, int precision);
// "YES" or "NO".
ZQCOREBASE_EXPORT void writeXMLBool(FileAbstract& file, int id, bool value);

// The same through a shared file (nothing happens for an empty one).
ZQCOREBASE_EXPORT void writeXMLHeader(const FileHandle& file);
ZQCOREBASE_EXPORT void writeXMLOpenTag(const FileHandle& file, int id);
ZQCOREBASE_EXPORT void writeXMLCloseTag(const FileHandle& file, int id);
ZQCOREBASE_EXPORT void writeXMLText(const FileHandle& file, int id, const char* text);
ZQCOREBASE_EXPORT void writeXMLString(const FileHandle& file, int id, const std::string& text);
ZQCOREBASE_EXPORT void writeXMLCData(const FileHandle& file, int id, const char* text);
ZQCOREBASE_EXPORT void writeXMLInt(const FileHandle& file, int id, int value);
ZQCOREBASE_EXPORT void writeXMLDouble(const FileHandle& file, int id, double value, int precision);
ZQCOREBASE_EXPORT void writeXMLBool(const FileHandle& file, int id, bool value);

} // namespace vantrexzq
