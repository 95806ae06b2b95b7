#include "web/site/actions/WebActionSlider.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCFormatString.h"
#include "web/site/actions/IWebActionPage.h"
#include "web/site/actions/WebActionJs.h"
#include "web/site/actions/WebActionScriptContext.h"
#include "web/site/actions/WebActionSliderLookup.h"

template <>
const wchar_t* const Kernel::EnumTraits<WebActionSlider::Command>::c_names[] = {
    L"Play", L"Pause", L"PlayPause", L"Previous", L"Next", L"First", L"Last", L"PanelIndex", L""};

VT_IMPLEMENT_DYNCREATE(WebActionSlider, WebAction)

bool WebActionSlider::IsEqual(const WebAction& other) const
{
    if (!WebAction::IsEqual(other))
        return false;
    const auto& o = static_cast<const WebActionSlider&>(other);
    return o.m_sliderId == m_sliderId && o.m_command == m_command &&
           (m_command != Command::PanelIndex || o.m_panel == m_panel);
}

std::wstring WebActionSlider::GetDescription() const
{
    std::wstring word;
    switch (m_command) {
    case Command::Play: word = L"Play"; break;
    case Command::Pause: word = L"Pause"; break;
    case Command::PlayPause: word = L"Toggle Play/Pause"; break;
    case Command::Previous: word = L"Previous"; break;
    case Command::Next: word = L"Next"; break;
    case Command::First: word = L"First panel"; break;
    case Command::Last: word = L"Last panel"; break;
    case Command::PanelIndex: word = OCFormatString(L"Panel %d", m_panel); break;
    default: return {};
    }
    return OCFormatString(L"Slider : %s - %s", m_sliderId, word);
}

void WebActionSlider::WriteScript(const WebActionScriptContext& context) const
{
    WebActionSliderInfo slider;
    if (!FindActionSlider(context, m_sliderId, slider))
        return;
    IWebActionPage& page = *context.page;
    page.RequireJQuery();
    const std::wstring id = WebActionJs::SelectorId(context.elementId);
    const std::wstring& v = slider.htmlId;
    std::wstring text;
    switch (m_command) {
    case Command::Pause: text = OCFormatString(L"$('#%s').click(function(){$%s.pause();});\r\n", id, v); break;
    case Command::PlayPause:
        text = OCFormatString(
            L"$('#%s').click(function(){if($%s.isPlaying()) { $%s.pause();} else {$%s.play();}});\r\n", id, v, v, v);
        break;
    case Command::Previous: text = OCFormatString(L"$('#%s').click(function(){$%s.previous();});\r\n", id, v); break;
    case Command::Next: text = OCFormatString(L"$('#%s').click(function(){$%s.next();});\r\n", id, v); break;
    case Command::First: text = OCFormatString(L"$('#%s').click(function(){$%s.navigate(0);});\r\n", id, v); break;
    // The slider's own script counts its panels from 0 and skips one.
    case Command::Last:
        text = OCFormatString(L"$('#%s').click(function(){$%s.navigate(%d);});\r\n", id, v, slider.panelCount - 2);
        break;
    case Command::PanelIndex:
        text = OCFormatString(L"$('#%s').click(function(){$%s.navigate(%d);});\r\n", id, v, m_panel - 1);
        break;
    default: text = OCFormatString(L"$('#%s').click(function(){$%s.play();});\r\n", id, v); break;
    }
    page.AppendSliderScript(text);
}

bool WebActionSlider::GetProperties(IClassProperty* node) const
{
    PropWriteString(node, L"Id", m_sliderId);
    WriteEnumProperty(node, L"Action", m_command, Command::Play);
    node->AddAttribute(L"PanelIndex", CVariant(m_panel));
    return true;
}

bool WebActionSlider::SetProperties(IClassProperty* node)
{
    PropReadStringOrEmpty(node, L"Id", m_sliderId);
    ReadEnumProperty(node, L"Action", m_command, Command::Play);
    PropReadInt(node, L"PanelIndex", m_panel, 0);
    return true;
}
