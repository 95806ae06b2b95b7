#include "platform/story/CExporter.h"

#include "platform/story/CStoryFormats.h"

namespace Story {

void CExporter::AddFormat(Kernel::CPtr<const CExportFormat> format)
{
    if (format)
        m_formats.push_back(std::move(format));
}

void CExporter::AddDefaultFormats(bool native)
{
    if (!FindFormat(kPropertyFormatName))
        AddFormat(Kernel::CPtr<const CExportFormat>(new CExportFormatIClassProperty));
    if (native && !FindFormat(kNativeFormatName))
        AddFormat(Kernel::CPtr<const CExportFormat>(new CExportFormatNative(kNativeFormatName, L"Story", L"")));
    if (!FindFormat(kPlainFormatName))
        AddFormat(Kernel::CPtr<const CExportFormat>(new CExportFormatPlain));
}

const CExportFormat* CExporter::FindFormat(const std::string& clipboardName) const
{
    for (const auto& format : m_formats)
        if (format->GetClipboardName() == clipboardName)
            return format.get();
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> CExporter::ExportAll(const CStory& story, size_t from,
                                                                      size_t to) const
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& format : m_formats) {
        std::string data;
        if (format->Export(story, from, to, data))
            out.emplace_back(format->GetClipboardName(), std::move(data));
    }
    return out;
}

} // namespace Story
