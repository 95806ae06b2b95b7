#include "objects/MergeFieldPicture.h"

#include "document/core/AppSettingsSource.h"
#include "objects/IMergeFieldSource.h"
#include "platform/graphics/pictures/FilterManager.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr uint16_t kStoredObjectSignature = 0x1C15;

uint16_t Word(std::string_view data, size_t offset)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(data[offset]) |
                                 (static_cast<unsigned char>(data[offset + 1]) << 8));
}

bool IsInside(const fs::path& folder, const fs::path& file)
{
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f)
        if (f == file.end() || *d != *f)
            return false;
    return f != file.end();
}

} // namespace

std::optional<std::string_view> SkipStoredObjectHeader(std::string_view data)
{
    if (data.size() < 2 || Word(data, 0) != kStoredObjectSignature)
        return data;
    if (data.size() < 12)
        return std::nullopt;
    const size_t skip = size_t(Word(data, 2)) + Word(data, 8) + Word(data, 10) + 4;
    if (skip >= data.size())
        return std::nullopt;
    return data.substr(skip);
}

std::optional<fs::path> ResolveMergePicturePath(const fs::path& sourceFile, const std::wstring& text)
{
    if (text.empty() || sourceFile.empty())
        return std::nullopt;
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::absolute(sourceFile, ec).parent_path(), ec);
    if (ec)
        return std::nullopt;
    const fs::path named(text);
    const fs::path candidate = fs::weakly_canonical(named.is_absolute() ? named : folder / named, ec);
    if (ec || !IsInside(folder, candidate) || !fs::is_regular_file(candidate, ec))
        return std::nullopt;
    return candidate;
}

Kernel::CPtr<OrvelGDI::DocResource> CreateResourceFromMergeField(const IMergeFieldSource* source,
                                                                 const std::wstring& field,
                                                                 OrvelGDI::CGDIResourceManager* resources)
{
    if (!source || !source->HasCurrentRecord())
        return nullptr;
    std::string data;
    unsigned type = 0;
    if (source->GetFieldData(field, data, type) && !data.empty() &&
        (type & ~IMergeFieldSource::kTypeByRef) == IMergeFieldSource::kTypeBinary) {
        // Read straight from memory; what the bytes are decides the filter,
        // and bytes that are no picture give nothing.
        if (const auto bytes = SkipStoredObjectHeader(data))
            if (auto resource = OrvelGDI::FilterManager::GetInstance().Import(std::string(*bytes), OCGuid{}))
                return resource;
    }
    const auto path = ResolveMergePicturePath(source->GetSourcePath(), source->GetFieldText(field));
    if (!path)
        return nullptr;
    const bool embed = GetAppSettingBool(L"Picture Import Embed", false);
    return OrvelGDI::FilterManager::GetInstance().ImportPictureFile(resources, *path, embed);
}
