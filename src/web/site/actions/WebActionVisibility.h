#pragma once
// Makes the element a trigger that shows and hides a floating panel.
#include "platform/kernel/EnumNames.h"
#include "web/site/actions/WebAction.h"
#include "web/site/actions/WebActionFade.h"

class WebActionVisibility : public WebAction {
    VT_DECLARE_DYNCREATE(WebActionVisibility)

public:
    enum class Event : int { RolloverShowHide, RolloverShow, ClickShow, ClickShowHide, ClickToggle, ClickHide, ShowAsPopup };

    WebActionVisibility() = default;
    WebActionVisibility(std::wstring panelId, Event event) : m_panelId(std::move(panelId)), m_event(event) {}

    const std::wstring& GetPanelId() const { return m_panelId; }
    void SetPanelId(std::wstring id) { m_panelId = std::move(id); }
    Event GetEvent() const { return m_event; }
    void SetEvent(Event event) { m_event = event; }
    bool GetFade() const { return m_fade.fade; }
    int32_t GetSpeed() const { return m_fade.speed; }
    // The speed is kept only with fade on; otherwise it resets to 10.
    void SetFadeValues(bool fade, int32_t speed) { m_fade.Set(fade, speed); }

    // The text shown for an event (RolloverShowHide's for an unknown one).
    static std::wstring GetEventText(Event event);

    bool IsEqual(const WebAction& other) const override;
    std::unique_ptr<WebAction> Clone() const override { return std::make_unique<WebActionVisibility>(*this); }
    std::wstring GetDescription() const override;
    bool IsEditable() const override { return true; }
    void WriteScript(const WebActionScriptContext& context) const override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::wstring m_panelId;
    Event m_event = Event::RolloverShowHide;
    WebActionFade m_fade;
};

template <> const wchar_t* const Kernel::EnumTraits<WebActionVisibility::Event>::c_names[];
