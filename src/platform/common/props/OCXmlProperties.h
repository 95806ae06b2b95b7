#pragma once
// A whole property tree as one XML text (forks written in place): for the
// clipboard, scripting records, settings and stand-alone XML files.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

class IClassProperty;

struct OCXmlErrorInfo {
    std::wstring message; // empty when there was no error
    std::size_t offset = 0; // byte offset of a parse error
};

// The node and its subtree as XML; false (with the reason) when the tree is too deep.
bool WriteProperties(IClassProperty* root, std::string& xml, OCXmlErrorInfo* error = nullptr);
// Replaces the node's attributes, text and children with those of the XML (the
// node keeps its name). False, with the node untouched, for text that is not a
// readable tree.
bool XMLReadProperties(IClassProperty* root, std::string_view xml, OCXmlErrorInfo* error = nullptr);

// The same to and from a file; saving replaces the file atomically.
bool SaveAsXMLFile(IClassProperty* root, const std::filesystem::path& path, OCXmlErrorInfo* error = nullptr);
bool LoadFromXMLFile(IClassProperty* root, const std::filesystem::path& path, OCXmlErrorInfo* error = nullptr);
