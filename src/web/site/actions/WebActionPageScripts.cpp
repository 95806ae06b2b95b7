#include "web/site/actions/WebActionPageScripts.h"

#include <algorithm>

namespace {

// Attaches a handler to the element of an id; nothing when the page has no
// such element.
constexpr const wchar_t* kAddEventHelper =
    L"function addEvent(id,evt,fn){var el=document.getElementById(id);if(!el)return;"
    L"if(el.addEventListener)el.addEventListener(evt,fn,false);else if(el.attachEvent)el.attachEvent('on'+evt,fn);}\r\n";

} // namespace

void WebActionPageScripts::AppendEventScript(std::wstring_view text, bool needsAddEvent)
{
    m_eventScript += text;
    m_needsAddEvent = m_needsAddEvent || needsAddEvent;
}

void WebActionPageScripts::AddPopupTrigger(const std::wstring& triggerId, const std::wstring& panelId,
                                           const std::wstring& settings)
{
    m_triggers.push_back({triggerId, panelId, settings});
}

void WebActionPageScripts::MarkClassState(const std::wstring& className, bool disabled)
{
    auto same = [&](const ClassState& s) { return s.className == className && s.disabled == disabled; };
    if (std::none_of(m_classStates.begin(), m_classStates.end(), same))
        m_classStates.push_back({className, disabled});
}

bool WebActionPageScripts::FindSlider(CObject* owner, const std::wstring& sliderId, WebActionSliderInfo& slider)
{
    return m_targets && m_targets->FindSlider(owner, sliderId, slider);
}

bool WebActionPageScripts::FindPanel(const std::wstring& panelId, WebActionPanelInfo& panel)
{
    return m_targets && m_targets->FindPanel(panelId, panel);
}

std::wstring WebActionPageScripts::GetEndOfBodyBlock() const
{
    if (m_eventScript.empty() && m_sliderScript.empty())
        return {};
    std::wstring block = L"<script type=\"text/javascript\">\r\n";
    if (m_needsAddEvent)
        block += kAddEventHelper;
    block += m_eventScript;
    block += m_sliderScript;
    block += L"</script>\r\n";
    return block;
}

std::wstring WebActionPageScripts::GetReadyBlock() const
{
    if (m_readyScript.empty())
        return {};
    return L"$(document).ready(function() {\r\n" + m_readyScript + L"})\r\n";
}

void WebActionPageScripts::Clear()
{
    m_eventScript.clear();
    m_sliderScript.clear();
    m_readyScript.clear();
    m_needsAddEvent = m_needsJQuery = m_opacityEffects = false;
    m_triggers.clear();
    m_classStates.clear();
    m_warnings.clear();
}
