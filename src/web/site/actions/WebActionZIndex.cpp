#include "web/site/actions/WebActionZIndex.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCFormatString.h"
#include "web/site/actions/IWebActionPage.h"
#include "web/site/actions/WebActionJs.h"
#include "web/site/actions/WebActionScriptContext.h"

VT_IMPLEMENT_DYNCREATE(WebActionZIndex, WebAction)

bool WebActionZIndex::IsEqual(const WebAction& other) const
{
    return WebAction::IsEqual(other) && static_cast<const WebActionZIndex&>(other).m_zIndex == m_zIndex;
}

std::wstring WebActionZIndex::GetDescription() const
{
    return OCFormatString(L"Z-Index : %d", m_zIndex);
}

void WebActionZIndex::WriteScript(const WebActionScriptContext& context) const
{
    if (!context.owner)
        return;
    const std::wstring id = WebActionJs::EscapeString(context.elementId);
    const std::wstring target = WebActionJs::EscapeString(context.ownerHtmlId);
    std::wstring text = OCFormatString(
        L"addEvent('%s','mouseover',function(){document.getElementById('%s').style.zIndex='%d';});\r\n", id, target,
        m_zIndex);
    text += OCFormatString(L"addEvent('%s','mouseout',function(){document.getElementById('%s').style.zIndex='';});\r\n",
                           id, target);
    context.page->AppendEventScript(text, true);
}

bool WebActionZIndex::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(L"ZIndex", CVariant(m_zIndex));
    return true;
}

bool WebActionZIndex::SetProperties(IClassProperty* node)
{
    PropReadInt(node, L"ZIndex", m_zIndex, 0);
    return true;
}
