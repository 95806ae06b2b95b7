#pragma once
// Page objects held as one unit: the members are the group's children, each
// placed relative to the group. The group answers most questions for all of
// its members, pushes its fills and line down to them and draws them under
// its own clip area and decoration.
#include "objects/DrawObject.h"

class GroupObject : public DrawObject {
    VT_DECLARE_SERIAL(GroupObject)

public:
    static constexpr int kSchema = 0;

    GroupObject() = default;
    GroupObject(const GroupObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<GroupObject>(*this); }
    // The typed copy: the base's copy and the combined flag. The generic
    // CopyFrom stays DrawObject's and leaves the flag alone.
    void CopyGroupFrom(const GroupObject& other);
    using DrawObject::CopyFrom;
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;
    bool IsGroup() const override { return true; }

    bool IsCombined() const { return m_combined; }
    void SetCombined(bool on) { m_combined = on; }
    int GetMemberCount() const;

    // Makes the group's transform a translation to the members' top-left
    // corner and moves the members back by it, so nothing moves on the page.
    void NormaliseOrigin();

    bool HasHtmlTextMember() const;
    virtual bool QueryFlag(int /*flag*/) const { return false; }

    unsigned GetHtmlIdPrefixId() const override { return 3552; }
    const wchar_t* GetPopupMenuName() const override { return L"GroupObjectPopupMenu"; }
    const char* GetEditToolName() const override;
    std::wstring GetTypeName() const override;
    std::wstring GetNameBase() const override;

    bool SupportsIrregularCrop() const override;
    bool CanMakeThreeD() const override;
    bool CanHaveEffects() const override;
    bool CanAnchorToText(int anchorKind) const override;
    bool HasText() const override;
    bool IsHtmlText() const override;
    bool IsEmpty() const override { return GetFirstChild() == nullptr; }
    bool IsGraphicExportSafe() const override;
    bool PassesGroupCheck() const override;
    bool HasPolyFillMode() const override;
    bool CanHaveHyperlink() const override { return true; }
    bool CanHavePopupMenu() const override { return IsSavedAsOneGraphic(); }
    bool CanHaveActions() const override { return IsSavedAsOneGraphic(); }
    bool CanSubmitForm() const override { return IsSavedAsOneGraphic(); }
    // The members' common fill rule; 0 when none has one or two differ.
    int32_t GetMembersPolyFillMode() const;
    void SetMembersPolyFillMode(int32_t mode);

    // Each setter runs on the group, then gives every member a copy moved by
    // the member's offset from the group's corner, so fills keep their place.
    void SetPenFill(const OrvelGDI::CFill& fill) override;
    void SetPenTransparency(const OrvelGDI::CFill& fill) override;
    void SetBrushFill(const OrvelGDI::CFill& fill) override;
    void SetBrushTransparency(const OrvelGDI::CFill& fill) override;
    void SetLineStyle(const OrvelGDI::CLineStyle& style) override;
    bool SetBorder(const Border* border) override;

    int Render(OrvelGDI::CRenderContext& rc) override;
    void DrawShape(OrvelGDI::CRenderContext& rc) override;
    int RenderForOutput(OrvelGDI::CRenderContext& rc) override;
    bool HitTest(int32_t x, int32_t y, int32_t tolerance, bool useAlpha) override;
    bool HitTestRect(const CRect& rect, int* relation) override;
    void RecalcBounds() override;
    // The members' wrap shapes united; cut to the group's box under a clip area.
    void GetWrapShape(O2DPolyCurve& shape) override;
    // The members' ports, carried into the group's coordinates.
    void ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

protected:
    // The text of the string id (the fallback without one) with "%d" filled
    // with the number of children.
    std::wstring FormatWithMemberCount(unsigned id, const wchar_t* fallback) const;

private:
    enum PushFlags : unsigned { kPen = 1, kPenTransparency = 2, kBrush = 4, kBrushTransparency = 8, kLine = 0x10, kBorder = 0x20 };
    void PushDown(unsigned what);
    bool IsSavedAsOneGraphic() const;
    template <class Pred>
    bool AllMembers(Pred pred) const;
    template <class Pred>
    bool AnyMember(Pred pred) const;

    bool m_combined = false;
};
