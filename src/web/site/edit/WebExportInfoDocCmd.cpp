#include "web/site/edit/WebExportInfoDocCmd.h"

#include "attributes/WebExportInfo.h"
#include "platform/common/OCResString.h"

WebExportInfoDocCmd::WebExportInfoDocCmd(WebExportInfo* target, std::unique_ptr<WebExportInfo> other)
    : m_target(target), m_other(std::move(other))
{
}

WebExportInfoDocCmd::~WebExportInfoDocCmd() = default;

std::wstring WebExportInfoDocCmd::GetDescription(int) const
{
    const std::wstring text = OCResString(7153).AsCString();
    return text.empty() ? L"Edit Export Options" : text;
}

void WebExportInfoDocCmd::Exchange()
{
    if (!m_target || !m_other)
        return;
    WebExportInfo previous(*m_target);
    m_target->Assign(*m_other);
    m_other->Assign(previous);
}
