#include "web/export/engine/HTMLExportFile.h"

#include "platform/common/OCAtomicFile.h"
#include "platform/common/OCCodePage.h"

HTMLExportFile::HTMLExportFile(std::filesystem::path path, int codePage, bool byteOrderMark)
    : m_path(std::move(path)), m_codePage(codePage), m_byteOrderMark(byteOrderMark)
{
}

bool HTMLExportFile::Close(std::string* error)
{
    FinishLine();
    std::error_code ec;
    std::filesystem::create_directories(m_path.parent_path(), ec);
    std::string bytes;
    if (m_byteOrderMark && m_codePage == 65001)
        bytes = "\xEF\xBB\xBF";
    bytes += OCCodePage::Encode(m_codePage, m_text);
    return OCAtomicFile::WriteRegenerable(m_path, bytes, error);
}
