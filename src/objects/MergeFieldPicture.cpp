#include "objects/MergeFieldPicture.h"

#include "objects/IMergeFieldSource.h"
#include "platform/common/OCRandom.h"
#include "platform/graphics/pictures/FilterManager.h"

#include <fstream>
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

// Bytes become a resource through a private temporary file, which embedding
// reads back at once.
Kernel::CPtr<OrvelGDI::DocResource> ImportBytes(std::string_view bytes)
{
    std::error_code ec;
    unsigned char random[8];
    OCFillRandom(random, sizeof random);
    std::string name = "vt-merge-";
    for (unsigned char b : random)
        name += "0123456789abcdef"[b >> 4], name += "0123456789abcdef"[b & 15];
    const fs::path temp = fs::temp_directory_path(ec) / name;
    if (ec)
        return nullptr;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return fs::remove(temp, ec), nullptr;
    }
    // Only pictures: other bytes would become a plain file resource.
    const auto& filters = OrvelGDI::FilterManager::GetInstance();
    auto resource = filters.IsRasterFormat(temp) ? filters.Import(temp, true) : nullptr;
    fs::remove(temp, ec);
    return resource;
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
                                                                 const std::wstring& field, bool embed)
{
    if (!source || !source->HasCurrentRecord())
        return nullptr;
    std::string data;
    unsigned type = 0;
    if (source->GetFieldData(field, data, type) && !data.empty() &&
        (type & ~IMergeFieldSource::kTypeByRef) == IMergeFieldSource::kTypeBinary) {
        if (const auto bytes = SkipStoredObjectHeader(data))
            if (auto resource = ImportBytes(*bytes))
                return resource;
    }
    const auto path = ResolveMergePicturePath(source->GetSourcePath(), source->GetFieldText(field));
    if (!path)
        return nullptr;
    return OrvelGDI::FilterManager::GetInstance().Import(*path, embed);
}
