#include "web/site/actions/WebActionAlert.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCFormatString.h"
#include "web/site/actions/IWebActionPage.h"
#include "web/site/actions/WebActionJs.h"
#include "web/site/actions/WebActionScriptContext.h"

VT_IMPLEMENT_DYNCREATE(WebActionAlert, WebAction)

bool WebActionAlert::IsEqual(const WebAction& other) const
{
    return WebAction::IsEqual(other) && static_cast<const WebActionAlert&>(other).m_text == m_text;
}

std::wstring WebActionAlert::GetDescription() const
{
    return L"Alert : " + m_text;
}

void WebActionAlert::WriteScript(const WebActionScriptContext& context) const
{
    context.page->AppendEventScript(OCFormatString(L"addEvent('%s','click',function(){alert(%s);});\r\n",
                                                   WebActionJs::EscapeString(context.elementId), WebActionJs::QuoteString(m_text)),
                                    true);
}

bool WebActionAlert::GetProperties(IClassProperty* node) const
{
    PropWriteString(node, L"Text", m_text);
    return true;
}

bool WebActionAlert::SetProperties(IClassProperty* node)
{
    PropReadStringOrEmpty(node, L"Text", m_text);
    return true;
}
