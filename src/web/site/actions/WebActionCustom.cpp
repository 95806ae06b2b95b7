#include "web/site/actions/WebActionCustom.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCFormatString.h"
#include "web/site/actions/IWebActionPage.h"
#include "web/site/actions/WebActionJs.h"
#include "web/site/actions/WebActionScriptContext.h"

VT_IMPLEMENT_DYNCREATE(WebActionCustom, WebAction)

bool WebActionCustom::IsEqual(const WebAction& other) const
{
    if (!WebAction::IsEqual(other))
        return false;
    const auto& o = static_cast<const WebActionCustom&>(other);
    return o.m_event == m_event && o.m_code == m_code;
}

void WebActionCustom::WriteScript(const WebActionScriptContext& context) const
{
    // The event name sits in a script string; the code is the user's own.
    context.page->AppendEventScript(OCFormatString(L"addEvent('%s','%s',function(){%s});\r\n",
                                                   WebActionJs::EscapeString(context.elementId), WebActionJs::EscapeString(m_event), m_code),
                                    true);
}

bool WebActionCustom::GetProperties(IClassProperty* node) const
{
    PropWriteString(node, L"Action", m_event);
    PropWriteString(node, L"Code", m_code);
    return true;
}

bool WebActionCustom::SetProperties(IClassProperty* node)
{
    PropReadStringOrEmpty(node, L"Code", m_code);
    PropReadStringOrEmpty(node, L"Action", m_event);
    return true;
}
