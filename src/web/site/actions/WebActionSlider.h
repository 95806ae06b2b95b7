#pragma once
// A click on the element drives a web slider: play, pause, step, or go to a
// panel. An empty slider id means the nearest slider on the page.
#include "platform/kernel/EnumNames.h"
#include "web/site/actions/WebAction.h"

#include <cstdint>

class WebActionSlider : public WebAction {
    VT_DECLARE_DYNCREATE(WebActionSlider)

public:
    enum class Command : int { Play, Pause, PlayPause, Previous, Next, First, Last, PanelIndex };

    WebActionSlider() = default;
    WebActionSlider(std::wstring sliderId, Command command, int32_t panel = 1)
        : m_sliderId(std::move(sliderId)), m_command(command), m_panel(panel)
    {
    }

    const std::wstring& GetSliderId() const { return m_sliderId; }
    void SetSliderId(std::wstring id) { m_sliderId = std::move(id); }
    Command GetCommand() const { return m_command; }
    void SetCommand(Command command) { m_command = command; }
    // 1-based; used by PanelIndex.
    int32_t GetPanel() const { return m_panel; }
    void SetPanel(int32_t panel) { m_panel = panel; }

    bool IsEqual(const WebAction& other) const override;
    std::unique_ptr<WebAction> Clone() const override { return std::make_unique<WebActionSlider>(*this); }
    std::wstring GetDescription() const override;
    bool IsEditable() const override { return true; }
    void WriteScript(const WebActionScriptContext& context) const override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::wstring m_sliderId;
    Command m_command = Command::Play;
    int32_t m_panel = 1;
};

template <> const wchar_t* const Kernel::EnumTraits<WebActionSlider::Command>::c_names[];
