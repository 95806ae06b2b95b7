#pragma once
// Text put into the scripts that actions write. Every user text that goes
// into a script string is escaped so that no quote, backslash, line break or
// "</script>" in it can end the string or the script element.
#include <string>
#include <string_view>

namespace WebActionJs {

// The text as the inside of a JavaScript string in single or double quotes.
std::wstring EscapeString(std::wstring_view text);
// The text as a JavaScript string literal in single quotes.
std::wstring QuoteString(std::wstring_view text);
// An element id as the inside of the quoted jQuery selector "#id": CSS
// meta-characters are escaped for the selector, then the whole for the string.
std::wstring SelectorId(std::wstring_view id);
// Whether the text can follow "$" in a script variable name.
bool IsNameText(std::wstring_view text);

} // namespace WebActionJs
