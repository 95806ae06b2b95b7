#pragma once
// Pieces of the XML fork form shared by its writer and its readers: the
// reserved names, and the stored text forms of values.

#include "platform/kernel/CVariant.h"

#include <string>
#include <string_view>

namespace OCXmlValues {

// Reserved attribute and element names (ours start with "vt.").
inline constexpr std::string_view kTypes = "vt.t";
inline constexpr std::string_view kNodeElement = "vt.node";
inline constexpr std::string_view kNodeName = "vt.name";
inline constexpr std::string_view kAttrElement = "vt.a";
inline constexpr std::string_view kFork = "vt.fork";
inline constexpr std::string_view kEmptyText = "vt.et";
// Type code of a string kept with backslash escapes (characters XML cannot carry).
inline constexpr std::string_view kEscapedString = "se";

// A stored type code; Empty for a code no type has.
CVariant::Type TypeOfCode(std::string_view code);

// A string value from UTF-8 text.
CVariant StringValue(std::string_view utf8);

// Backslash escapes of strings XML cannot carry: "\\" and "\uXXXX".
bool NeedsEscape(std::wstring_view text);
std::wstring Escape(std::wstring_view text);
bool Unescape(std::wstring_view text, std::wstring& out);

// A stored value: `code` as written (empty for a plain string), `type` its
// TypeOfCode. False when the text is not a value of that type.
bool ParseValue(CVariant::Type type, std::string_view code, std::string_view text, CVariant& value);
bool ParseValue(std::string_view code, std::string_view text, CVariant& value);

} // namespace OCXmlValues
