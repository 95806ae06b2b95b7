#pragma once
// The names pictures give themselves in the interface: a string of the table
// with "%s" filled in order (the file's title, a format), and the title of a
// resource's file.
#include <filesystem>
#include <initializer_list>
#include <string>

// The text of the id with each "%s" replaced by the next value; empty when the
// table has no such id.
std::wstring FormatResString(unsigned id, std::initializer_list<std::wstring> values);
// The file name without folder and extension.
std::wstring FileTitle(const std::filesystem::path& fileName);
// The embedded or linked form of a name filled with the resource file's title;
// the fallback when the table lacks the text.
std::wstring ResourceTypeName(unsigned embeddedId, unsigned linkedId, bool embedded,
                              const std::filesystem::path& fileName, const std::wstring& fallback);
std::wstring ResText(unsigned id, const wchar_t* fallback);
