#pragma once
// What every web form control shares: its name in the form, the disabled and
// no-translation marks, its access key and its validation settings. A control
// has no size of its own: its base box is drawn through its scale, and it is
// never turned, mirrored, filled, lined or given effects.
#include "objects/DrawObject.h"
#include "web/objects/forms/WebFormValidationInfo.h"

#include <string>

class WebFormBaseObject : public DrawObject {
    VT_DECLARE_DYNAMIC(WebFormBaseObject)

public:
    static constexpr int kBaseSchema = 2;
    // Document units per screen pixel (96 per inch).
    static constexpr int32_t kUnitsPerPixel = 750;
    // The validation-code fragment slot.
    static constexpr int32_t kValidationCodeSlot = 7470;

    WebFormBaseObject() = default;
    WebFormBaseObject(const WebFormBaseObject& other);

    void CopyFrom(const DrawObject& source) override;
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    bool IsDisabled() const { return m_disabled; }
    void SetDisabled(bool on) { m_disabled = on; }
    bool GetNoTranslation() const { return m_noTranslation; }
    void SetNoTranslation(bool on) { m_noTranslation = on; }
    wchar_t GetAccessKey() const { return m_accessKey; }
    void SetAccessKey(wchar_t key) { m_accessKey = key; }
    const WebFormValidationInfo& GetValidation() const { return m_validation; }
    WebFormValidationInfo& GetValidation() { return m_validation; }
    // A check is set, or the control carries validation code of its own.
    bool HasValidation() const;
    // This control's part of its form's validation function, each line ended
    // by CR LF: its checks, then its own validation code. `usesHelpers` is set
    // when the checks call the page's ltrim, rtrim or ValidateEmail. The
    // control's name and messages are escaped as script strings.
    std::wstring BuildValidationScript(bool& usesHelpers) const;
    // The message of a failed non-empty check when the control has none.
    virtual std::wstring GetDefaultNonEmptyMessage() const { return {}; }
    virtual bool IsCheckBox() const { return false; }
    // A list that allows several choices is named with "[]" in the form.
    virtual bool AllowsSeveralChoices() const { return false; }

    // The control over the rectangle (parent coordinates): its base box
    // scaled onto it.
    virtual void SetRect(const CRect& rect);
    // The box the scale maps onto the page.
    virtual CRect GetBaseRect() const { return CRect(0, 0, 1000, 1000); }
    // The font the controls write their texts in: 18 pixels.
    static std::wstring GetControlFontFace() { return L"DejaVu Sans"; }
    static constexpr int32_t kControlFontHeight = 18 * kUnitsPerPixel;

    void ApplyScale(const O2DLtScale& scale) override;
    void RecalcBounds() override;

    std::wstring GetTypeName() const override;
    const wchar_t* GetPopupMenuName() const override { return L"WebObjectPopupMenu"; }
    const char* GetEditToolName() const override { return "WebObjectEditTool"; }
    bool CanMeshWarp() const override { return false; }
    bool CanWarp() const override { return false; }
    bool CanHaveEffects() const override { return false; }
    bool IsGraphicExportSafe() const override { return false; }
    bool CanHaveFill() const override { return false; }
    bool CanAnchorToText(int anchorKind) const override { return anchorKind != 0; }
    bool CanRotate() const override { return false; }
    bool CanFlip() const override { return false; }
    bool CanSkew() const override { return false; }
    bool CanHaveLine() const override { return false; }
    bool CanSelectLineEdges() const override { return false; }
    bool SupportsLineAlignment() const override { return false; }
    bool CanHaveDecoration() const override { return false; }
    bool AllowsBorderPage() const override { return false; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

protected:
    void CopyControlFrom(const WebFormBaseObject& other);
    // A control's own fields, from a control of the same class (CopyFrom
    // calls it after the shared ones).
    virtual void CopyOwnFieldsFrom(const WebFormBaseObject& /*other*/) {}
    // For controls whose box follows their content: the rectangle's size is
    // kept as the object's size and its corner becomes the position.
    void PlaceAtCorner(const CRect& rect);
    // Drawing shared by the controls: a box filled and outlined, a line of
    // text centred in the box less 3 pixels each side, and the width of a
    // text in the control font (document units).
    static void DrawControlBox(OrvelGDI::CRenderContext& rc, const CRect& box, uint32_t fillRgb, uint32_t lineRgb);
    void DrawControlText(OrvelGDI::CRenderContext& rc, const CRect& box, const std::wstring& text) const;
    static double MeasureControlText(const std::wstring& text);
    static constexpr uint32_t kWhite = 0xFFFFFF;
    static constexpr uint32_t kBlack = 0x000000;
    // The colours all controls draw with.
    static constexpr uint32_t kDisabledFill = 0xEBEBE4;
    static constexpr uint32_t kDisabledText = 0xACA899;
    static constexpr uint32_t kListBorder = 0x7F9DB9;

private:
    std::wstring m_name;
    bool m_disabled = false;
    bool m_noTranslation = false;
    wchar_t m_accessKey = 0;
    WebFormValidationInfo m_validation;
};
