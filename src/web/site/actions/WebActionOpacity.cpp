#include "web/site/actions/WebActionOpacity.h"

#include "platform/common/OCFormatString.h"
#include "web/site/actions/IWebActionPage.h"
#include "web/site/actions/WebActionJs.h"
#include "web/site/actions/WebActionScriptContext.h"

VT_IMPLEMENT_DYNCREATE(WebActionOpacity, WebAction)

bool WebActionOpacity::IsEqual(const WebAction& other) const
{
    return WebAction::IsEqual(other) && static_cast<const WebActionOpacity&>(other).m_fade == m_fade;
}

void WebActionOpacity::WriteScript(const WebActionScriptContext& context) const
{
    if (!context.owner)
        return;
    IWebActionPage& page = *context.page;
    // A floating panel fades to its own opacity, anything else to opaque.
    const double level = context.ownerPanelOpacity ? *context.ownerPanelOpacity / 100.0 : 1.0;
    const std::wstring id = WebActionJs::SelectorId(context.elementId);
    const std::wstring target = WebActionJs::SelectorId(context.ownerHtmlId);
    const bool same = context.ownerHtmlId == context.elementId;
    const int duration = m_fade.GetDurationMs();

    page.RequireJQuery();
    page.SetOpacityEffects();
    page.AppendReadyScript(OCFormatString(L"$('#%s').css('opacity','0');\r\n", target));

    std::wstring text;
    if (m_fade.fade && same)
        text = OCFormatString(L"$('#%s').mouseover(function(){$(this).stop();$(this).fadeTo(%d,%.2f);});"
                              L"$('#%s').mouseout(function(){$(this).stop();$(this).fadeTo(%d,0);});\r\n",
                              id, duration, level, id, duration);
    else if (m_fade.fade)
        text = OCFormatString(L"$('#%s').mouseover(function(){$('#%s').stop();$('#%s').fadeTo(%d,%.2f);});"
                              L"$('#%s').mouseout(function(){$('#%s').stop();$('#%s').fadeTo(%d,0);});\r\n",
                              id, target, target, duration, level, id, target, target, duration);
    else if (same)
        text = OCFormatString(L"$('#%s').mouseover(function(){$(this).css('opacity','%.2f');});"
                              L"$('#%s').mouseout(function(){$(this).css('opacity','0');});\r\n",
                              id, level, id);
    else
        text = OCFormatString(L"$('#%s').mouseover(function(){$('#%s').css('opacity','%.2f');});"
                              L"$('#%s').mouseout(function(){$('#%s').css('opacity','0');});\r\n",
                              id, target, level, id, target);
    page.AppendEventScript(text, false);
}

bool WebActionOpacity::GetProperties(IClassProperty* node) const
{
    m_fade.Write(node);
    return true;
}

bool WebActionOpacity::SetProperties(IClassProperty* node)
{
    m_fade.Read(node);
    return true;
}
