#pragma once
// Makes the element (a theme button) look "Down" or "Disabled" while a slider
// shows a given panel, plays or is paused.
#include "platform/kernel/EnumNames.h"
#include "web/site/actions/WebAction.h"

#include <cstdint>

class WebActionSliderFeedback : public WebAction {
    VT_DECLARE_DYNCREATE(WebActionSliderFeedback)

public:
    enum class Condition : int { PanelIndex, Playing, Paused };
    // Button states of the theme buttons; feedback uses Down and Disabled.
    enum class State : int { Background, Normal, Down, Hover, Disabled, MenuRight, MenuBelow };

    WebActionSliderFeedback() = default;
    WebActionSliderFeedback(std::wstring sliderId, Condition condition, State state, int32_t panel = 1)
        : m_sliderId(std::move(sliderId)), m_condition(condition), m_state(state), m_panel(panel)
    {
    }

    const std::wstring& GetSliderId() const { return m_sliderId; }
    void SetSliderId(std::wstring id) { m_sliderId = std::move(id); }
    Condition GetCondition() const { return m_condition; }
    void SetCondition(Condition condition) { m_condition = condition; }
    State GetState() const { return m_state; }
    void SetState(State state) { m_state = state; }
    int32_t GetPanel() const { return m_panel; }
    void SetPanel(int32_t panel) { m_panel = panel; }

    bool IsEqual(const WebAction& other) const override;
    std::unique_ptr<WebAction> Clone() const override { return std::make_unique<WebActionSliderFeedback>(*this); }
    std::wstring GetDescription() const override;
    bool IsEditable() const override { return true; }
    void WriteScript(const WebActionScriptContext& context) const override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::wstring m_sliderId;
    Condition m_condition = Condition::Playing;
    State m_state = State::Down;
    int32_t m_panel = 1;
};

template <> const wchar_t* const Kernel::EnumTraits<WebActionSliderFeedback::Condition>::c_names[];
template <> const wchar_t* const Kernel::EnumTraits<WebActionSliderFeedback::State>::c_names[];
