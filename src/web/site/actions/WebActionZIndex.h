#pragma once
// Raises the object in the z-order while the mouse is over the element.
#include "web/site/actions/WebAction.h"

#include <cstdint>

class WebActionZIndex : public WebAction {
    VT_DECLARE_DYNCREATE(WebActionZIndex)

public:
    static constexpr int32_t kDefaultZIndex = 150;

    WebActionZIndex() = default;
    explicit WebActionZIndex(int32_t zIndex) : m_zIndex(zIndex) {}

    int32_t GetZIndex() const { return m_zIndex; }
    void SetZIndex(int32_t zIndex) { m_zIndex = zIndex; }

    bool IsEqual(const WebAction& other) const override;
    std::unique_ptr<WebAction> Clone() const override { return std::make_unique<WebActionZIndex>(*this); }
    std::wstring GetDescription() const override;
    bool IsEditable() const override { return true; }
    void WriteScript(const WebActionScriptContext& context) const override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    int32_t m_zIndex = kDefaultZIndex;
};
