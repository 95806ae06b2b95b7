#pragma once
// Pictures from merge data: a field holds the picture's bytes (possibly
// behind the header a database puts before a stored object) or the name of a
// picture file next to the data source.
#include "platform/kernel/CRefCount.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class IMergeFieldSource;
namespace OrvelGDI {
class CGDIResourceManager;
class DocResource;
}

// The bytes after a stored-object header when the data starts with one
// (0x1C15); the data unchanged otherwise; nothing when the header's lengths
// point outside the data.
std::optional<std::string_view> SkipStoredObjectHeader(std::string_view data);

// The picture file a field's text names: relative names are taken in the
// data source's folder. Only files inside that folder qualify, so a record
// cannot pull any other file of the computer into the site.
std::optional<std::filesystem::path> ResolveMergePicturePath(const std::filesystem::path& sourceFile,
                                                             const std::wstring& text);

// The picture of a field of the current record as a new resource, or null.
// A picture file is embedded or linked as the user's "Picture Import Embed"
// setting says (linked when it is not set); the program's manager reuses
// one the resource table holds for that file and tells why a file failed.
Kernel::CPtr<OrvelGDI::DocResource> CreateResourceFromMergeField(const IMergeFieldSource* source,
                                                                 const std::wstring& field,
                                                                 OrvelGDI::CGDIResourceManager* resources = nullptr);
