#pragma once
// Keeps the object invisible until the mouse is over the element; it then
// fades in (or appears at once) and goes again when the mouse leaves.
#include "web/site/actions/WebAction.h"
#include "web/site/actions/WebActionFade.h"

class WebActionOpacity : public WebAction {
    VT_DECLARE_DYNCREATE(WebActionOpacity)

public:
    WebActionOpacity() = default;
    WebActionOpacity(bool fade, int32_t speed) { SetOpacityValues(fade, speed); }

    bool GetFade() const { return m_fade.fade; }
    int32_t GetSpeed() const { return m_fade.speed; }
    // The speed is kept only with fade on; otherwise it resets to 10.
    void SetOpacityValues(bool fade, int32_t speed) { m_fade.Set(fade, speed); }

    bool IsEqual(const WebAction& other) const override;
    std::unique_ptr<WebAction> Clone() const override { return std::make_unique<WebActionOpacity>(*this); }
    std::wstring GetDescription() const override { return L"Opacity"; }
    bool IsEditable() const override { return true; }
    void WriteScript(const WebActionScriptContext& context) const override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    WebActionFade m_fade;
};
