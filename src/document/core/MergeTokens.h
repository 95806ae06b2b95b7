#pragma once
// Placeholders in the user's HTML text ("%object%", "%home%", "%file2%", the
// record fields of database merge) are shown in the string table's language
// and stored in fixed forms, so a document reads the same in every language.
#include <string>

class IClassProperty;

// Shown forms to stored forms, in place.
void EncodeMergeTokens(std::wstring& text);
// Stored forms to shown forms, in place.
void DecodeMergeTokens(std::wstring& text);

// A string property of user HTML text, written in stored form (nothing for an
// empty text unless the bag writes all values).
void WriteHtmlStringProperty(IClassProperty* node, const wchar_t* key, const std::wstring& text);
// Reads it back in shown form; false when the key is missing (then, when the
// bag loads defaults, the text is emptied).
bool ReadHtmlStringProperty(IClassProperty* node, const wchar_t* key, std::wstring& text);
