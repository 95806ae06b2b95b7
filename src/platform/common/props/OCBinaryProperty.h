#pragma once
// Binary data of a property node: kept as a binary part of the package when
// the session has a marshall that takes it (the node then holds its id under
// `idKey`), else inline as a bytes attribute under `key`.

#include <string>
#include <string_view>

class IClassProperty;

void WriteBinaryProperty(IClassProperty* node, std::wstring_view idKey, std::wstring_view key, std::string_view bytes);
// False when neither form is there, the id names no part, or the attribute holds no bytes.
bool ReadBinaryProperty(IClassProperty* node, std::wstring_view idKey, std::wstring_view key, std::string& bytes);
