#include "web/site/actions/WebActionVisibility.h"

#include "platform/common/OCFormatString.h"
#include "web/site/actions/IWebActionPage.h"
#include "web/site/actions/WebActionScriptContext.h"

template <>
const wchar_t* const Kernel::EnumTraits<WebActionVisibility::Event>::c_names[] = {
    L"RolloverShowHide", L"RolloverShow", L"ClickShow", L"ClickShowHide", L"ClickToggle", L"ClickHide", L"ShowAsPopup",
    L""};

VT_IMPLEMENT_DYNCREATE(WebActionVisibility, WebAction)

std::wstring WebActionVisibility::GetEventText(Event event)
{
    switch (event) {
    case Event::RolloverShow: return L"Show on rollover";
    case Event::ClickShow: return L"Show on click";
    case Event::ClickShowHide: return L"Show on click; hide when click elsewhere";
    case Event::ClickToggle: return L"Show on click; hide on second click";
    case Event::ClickHide: return L"Hide on click";
    case Event::ShowAsPopup: return L"Show as a pop-up menu";
    default: return L"Show on rollover; hide on rollout";
    }
}

bool WebActionVisibility::IsEqual(const WebAction& other) const
{
    if (!WebAction::IsEqual(other))
        return false;
    const auto& o = static_cast<const WebActionVisibility&>(other);
    return o.m_panelId == m_panelId && o.m_event == m_event && o.m_fade == m_fade;
}

std::wstring WebActionVisibility::GetDescription() const
{
    return OCFormatString(L"Visibility : %s %s", m_panelId, GetEventText(m_event));
}

void WebActionVisibility::WriteScript(const WebActionScriptContext& context) const
{
    IWebActionPage& page = *context.page;
    WebActionPanelInfo panel;
    if (!page.FindPanel(m_panelId, panel)) {
        if (context.owner)
            page.AddActionWarning(context.owner,
                                  OCFormatString(L"The object %s has invalid action. Panel %s could not be found.",
                                                 context.ownerLabel, m_panelId));
        return;
    }
    // The settings as a compact object literal; values at their defaults are
    // left out. Every value is a number or a boolean.
    std::wstring settings = L"{\"m_ispanel\":true";
    if (m_event != Event::RolloverShowHide)
        settings += OCFormatString(L",\"m_event\":%d", static_cast<int>(m_event));
    if (panel.isWebPanel && panel.opacity != 100)
        settings += OCFormatString(L",\"m_opacity\":%d", panel.opacity);
    if (!m_fade.fade)
        settings += L",\"m_fade\":false";
    else if (m_fade.speed != WebActionFade::kDefaultSpeed)
        settings += OCFormatString(L",\"m_fadespeed\":%d", m_fade.speed);
    settings += L"}";
    page.AddPopupTrigger(context.elementId, m_panelId, settings);
}

bool WebActionVisibility::GetProperties(IClassProperty* node) const
{
    PropWriteString(node, L"Id", m_panelId);
    WriteEnumProperty(node, L"Event", m_event, Event::RolloverShowHide);
    m_fade.Write(node);
    return true;
}

bool WebActionVisibility::SetProperties(IClassProperty* node)
{
    PropReadStringOrEmpty(node, L"Id", m_panelId);
    ReadEnumProperty(node, L"Event", m_event, Event::RolloverShowHide);
    m_fade.Read(node);
    return true;
}
