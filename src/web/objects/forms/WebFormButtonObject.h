#pragma once
// A push button of a web form: a label and what a click does (nothing of its
// own, send the form, or reset it). Its width follows its label; its height
// is always 22 pixels.
#include "web/objects/forms/WebFormBaseObject.h"

class WebFormButtonObject : public WebFormBaseObject {
    VT_DECLARE_SERIAL(WebFormButtonObject)

public:
    static constexpr int kSchema = 2;
    enum ButtonType : int { kNormal = 0, kSubmit = 1, kReset = 2 };
    static constexpr int32_t kHeight = 22 * kUnitsPerPixel;

    WebFormButtonObject();
    WebFormButtonObject(const WebFormButtonObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<WebFormButtonObject>(*this); }
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    // The label in its shown form (merge fields as the user sees them).
    const std::wstring& GetLabel() const { return m_label; }
    void SetLabel(std::wstring label);
    int GetButtonType() const { return m_buttonType; }
    void SetButtonType(int type) { m_buttonType = type >= kNormal && type <= kReset ? type : kNormal; }

    void SetRect(const CRect& rect) override;
    CRect GetBaseRect() const override;
    CSize GetNaturalSize() const override { return {100 * kUnitsPerPixel, kHeight}; }
    void ApplyScale(const O2DLtScale& scale) override;
    bool CanResizeWidth() override { return true; }
    bool CanResizeHeight() override { return false; }
    int Render(OrvelGDI::CRenderContext& rc) override;

    std::wstring GetTypeName() const override;
    std::wstring GetNameBase() const override;
    unsigned GetHtmlIdPrefixId() const override { return 3576; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

protected:
    void CopyOwnFieldsFrom(const WebFormBaseObject& other) override;

private:
    std::wstring m_label;
    int m_buttonType = kNormal;
};
