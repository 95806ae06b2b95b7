#pragma once
// Prints the page when the element is clicked.
#include "web/site/actions/WebAction.h"

class WebActionPrint : public WebAction {
    VT_DECLARE_DYNCREATE(WebActionPrint)

public:
    WebActionPrint() = default;

    std::unique_ptr<WebAction> Clone() const override { return std::make_unique<WebActionPrint>(*this); }
    std::wstring GetDescription() const override { return L"Print"; }
    void WriteScript(const WebActionScriptContext& context) const override;
};
