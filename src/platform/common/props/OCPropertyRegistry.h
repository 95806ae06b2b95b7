#pragma once
// A property tree kept in the settings store: the tree's XML form (forks
// written in place) as one string value.

#include <string_view>

class IClassProperty;
class OCRegistry;

// False when the tree cannot be written or the store refuses the value.
bool SavePropertiesToRegistry(IClassProperty* root, OCRegistry& registry, std::wstring_view section,
                              std::wstring_view name);
// Replaces the node's content with the stored tree (its name stays). False,
// with the node untouched, when the value is missing or damaged.
bool LoadPropertiesFromRegistry(IClassProperty* root, const OCRegistry& registry, std::wstring_view section,
                                std::wstring_view name);
