#pragma once
// An object's archive record as bytes: for records that have no named-property
// form of their own (they travel as hex text), and for comparing such records.
#include "platform/classlib/CObject.h"

#include <memory>
#include <string>

std::string ArchivedBytes(const CObject& object);
// The object read back from ArchivedBytes; null when the bytes are not such a
// record or hold an object of another class.
std::unique_ptr<CObject> ObjectFromArchivedBytes(const std::string& bytes, const CRuntimeClass* required);

std::wstring ToHex(const std::string& bytes);
// False for text that is not an even run of hex digits.
bool FromHex(const std::wstring& text, std::string& bytes);
