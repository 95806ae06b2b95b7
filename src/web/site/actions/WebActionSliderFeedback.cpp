#include "web/site/actions/WebActionSliderFeedback.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCFormatString.h"
#include "web/site/actions/IWebActionPage.h"
#include "web/site/actions/WebActionJs.h"
#include "web/site/actions/WebActionScriptContext.h"
#include "web/site/actions/WebActionSliderLookup.h"

template <>
const wchar_t* const Kernel::EnumTraits<WebActionSliderFeedback::Condition>::c_names[] = {L"PanelIndex", L"Playing",
                                                                                          L"Paused", L""};
template <>
const wchar_t* const Kernel::EnumTraits<WebActionSliderFeedback::State>::c_names[] = {
    L"Background", L"Normal", L"Down", L"Hover", L"Disabled", L"MenuRight", L"MenuBelow", L""};

VT_IMPLEMENT_DYNCREATE(WebActionSliderFeedback, WebAction)

bool WebActionSliderFeedback::IsEqual(const WebAction& other) const
{
    if (!WebAction::IsEqual(other))
        return false;
    const auto& o = static_cast<const WebActionSliderFeedback&>(other);
    return o.m_sliderId == m_sliderId && o.m_condition == m_condition && o.m_state == m_state &&
           (m_condition != Condition::PanelIndex || o.m_panel == m_panel);
}

std::wstring WebActionSliderFeedback::GetDescription() const
{
    const bool disable = m_state == State::Disabled;
    switch (m_condition) {
    case Condition::PanelIndex:
        return OCFormatString(disable ? L"Disable when slider %s is on panel %d" : L"Activate when slider %s is on panel %d",
                              m_sliderId, m_panel);
    case Condition::Playing:
        return OCFormatString(disable ? L"Disable when slider %s is playing" : L"Activate when slider %s is playing",
                              m_sliderId);
    case Condition::Paused:
        return OCFormatString(disable ? L"Disable when slider %s is paused" : L"Activate when slider %s is paused",
                              m_sliderId);
    }
    return {};
}

void WebActionSliderFeedback::WriteScript(const WebActionScriptContext& context) const
{
    IWebActionPage& page = *context.page;
    if (page.IsNavBarPreview())
        return;
    WebActionSliderInfo slider;
    if (!FindActionSlider(context, m_sliderId, slider))
        return;
    page.RequireJQuery();
    if (!context.elementClass)
        return;
    const bool disabled = m_state == State::Disabled;
    const std::wstring className = *context.elementClass + (disabled ? L"Disabled" : L"Activated");
    page.MarkClassState(*context.elementClass, disabled);

    const std::wstring id = WebActionJs::SelectorId(context.elementId);
    const std::wstring cls = WebActionJs::EscapeString(className);
    const std::wstring& v = slider.htmlId;
    switch (m_condition) {
    case Condition::PanelIndex:
        page.AppendSliderScript(OCFormatString(L"$%s.navCallback( function(i) { $('#%s').toggleClass('%s',i==%d); } );\r\n",
                                               v, id, cls, m_panel - 1));
        break;
    case Condition::Playing:
    case Condition::Paused: {
        const wchar_t* test = m_condition == Condition::Playing ? L"true" : L"false";
        page.AppendSliderScript(OCFormatString(
            L"$('#%s').toggleClass('%s',$%s.isPlaying()===%s);\r\n"
            L"$%s.playCallback( function() { $('#%s').toggleClass('%s',$%s.isPlaying()===%s); } );\r\n",
            id, cls, v, test, v, id, cls, v, test));
        break;
    }
    }
}

bool WebActionSliderFeedback::GetProperties(IClassProperty* node) const
{
    PropWriteString(node, L"Id", m_sliderId);
    WriteEnumProperty(node, L"Condition", m_condition, Condition::Playing);
    WriteEnumProperty(node, L"State", m_state, State::Down);
    node->AddAttribute(L"PanelIndex", CVariant(m_panel));
    return true;
}

bool WebActionSliderFeedback::SetProperties(IClassProperty* node)
{
    PropReadStringOrEmpty(node, L"Id", m_sliderId);
    ReadEnumProperty(node, L"Condition", m_condition, Condition::Playing);
    ReadEnumProperty(node, L"State", m_state, State::Down);
    PropReadInt(node, L"PanelIndex", m_panel, 0);
    return true;
}
