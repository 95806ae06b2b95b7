#pragma once
// Shows an alert box with a text when the element is clicked.
#include "web/site/actions/WebAction.h"

class WebActionAlert : public WebAction {
    VT_DECLARE_DYNCREATE(WebActionAlert)

public:
    WebActionAlert() = default;
    explicit WebActionAlert(std::wstring text) : m_text(std::move(text)) {}

    const std::wstring& GetText() const { return m_text; }
    void SetText(std::wstring text) { m_text = std::move(text); }

    bool IsEqual(const WebAction& other) const override;
    std::unique_ptr<WebAction> Clone() const override { return std::make_unique<WebActionAlert>(*this); }
    std::wstring GetDescription() const override;
    bool IsEditable() const override { return true; }
    void WriteScript(const WebActionScriptContext& context) const override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::wstring m_text;
};
