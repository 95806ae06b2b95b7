#pragma once
// "{name}" as calendar fields show themselves where layouts show field
// descriptions; the name is a string-table entry.
#include <string>

std::wstring CalendarFieldDescription(unsigned nameId, const wchar_t* name);
