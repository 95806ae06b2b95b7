#include "platform/story/CImporter.h"

#include "platform/story/CStoryFormats.h"
#include "platform/story/CTextImport.h"

namespace Story {

void CImporter::AddFormat(Kernel::CPtr<const CImportFormat> format)
{
    if (format)
        m_formats.push_back(std::move(format));
}

void CImporter::AddDefaultFormats(bool native)
{
    if (!FindFormat(kPropertyFormatName))
        AddFormat(Kernel::CPtr<const CImportFormat>(new CImportFormatIClassProperty));
    if (native && !FindFormat(kNativeFormatName))
        AddFormat(Kernel::CPtr<const CImportFormat>(new CImportFormatNative(kNativeFormatName, L"Story", L"")));
    if (!FindFormat("Rich Text Format"))
        AddFormat(Kernel::CPtr<const CImportFormat>(new CImportFormatRtf));
    if (!FindFormat("Word 2007 Format"))
        AddFormat(Kernel::CPtr<const CImportFormat>(new CImportFormatDocx));
    if (!FindPlainFormat())
        AddFormat(Kernel::CPtr<const CImportFormat>(new CImportFormatPlain));
}

const CImportFormat* CImporter::FindFormat(const std::string& clipboardName) const
{
    for (const auto& format : m_formats)
        if (format->GetClipboardName() == clipboardName)
            return format.get();
    return nullptr;
}

const CImportFormat* CImporter::FindPlainFormat() const
{
    for (const auto& format : m_formats)
        if (format->IsPlain())
            return format.get();
    return nullptr;
}

bool CImporter::Import(const std::vector<std::pair<std::string, std::string>>& offered, CStory::Fragment& piece) const
{
    for (const auto& format : m_formats)
        for (const auto& [name, data] : offered)
            if (name == format->GetClipboardName() && format->Import(data, piece))
                return true;
    return false;
}

} // namespace Story
