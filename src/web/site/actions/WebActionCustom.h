#pragma once
// The user's own script, run on an event of the element. The code is the
// user's and reaches the page as typed.
#include "web/site/actions/WebAction.h"

class WebActionCustom : public WebAction {
    VT_DECLARE_DYNCREATE(WebActionCustom)

public:
    WebActionCustom() = default;
    WebActionCustom(std::wstring event, std::wstring code) : m_event(std::move(event)), m_code(std::move(code)) {}

    const std::wstring& GetEvent() const { return m_event; }
    void SetEvent(std::wstring event) { m_event = std::move(event); }
    const std::wstring& GetCode() const { return m_code; }
    void SetCode(std::wstring code) { m_code = std::move(code); }

    bool IsEqual(const WebAction& other) const override;
    std::unique_ptr<WebAction> Clone() const override { return std::make_unique<WebActionCustom>(*this); }
    std::wstring GetDescription() const override { return L"Custom"; }
    bool IsEditable() const override { return true; }
    void WriteScript(const WebActionScriptContext& context) const override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::wstring m_event = L"click";
    std::wstring m_code;
};
