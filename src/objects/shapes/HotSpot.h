#pragma once
// An invisible clickable area of a page: a closed polygon carrying a link (and
// maybe a pop-up menu or actions). On screen a thin green outline shows it;
// published pages turn it into a clickable region.
#include "objects/DrawObject.h"
#include "platform/geometry/O2DArrayPoint.h"

class HotSpot : public DrawObject {
    VT_DECLARE_SERIAL(HotSpot)

public:
    static constexpr int kSchema = 1;
    static constexpr uint32_t kOutlineColour = 0x00C000; // green, in 0xBBGGRR

    HotSpot();
    HotSpot(const HotSpot& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<HotSpot>(*this); }
    void CopyFrom(const DrawObject& source) override;
    virtual void CopyHotSpotFrom(const HotSpot& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    const O2DArrayPoint& GetPoints() const { return m_points; }
    O2DArrayPoint GetPointsCopy() const { return m_points; }
    void SetPoints(const O2DArrayPoint& points);
    // Four corners from (0, 0) to the rectangle's size, moved to its corner.
    void InitialiseInRect(const CRect& rect);

    unsigned GetHtmlIdPrefixId() const override { return 3553; }
    const char* GetEditToolName() const override { return "HotSpotEditTool"; }
    std::wstring GetKindDisplayName() const override;
    std::wstring GetNameBase() const override { return GetKindDisplayName(); }
    std::wstring GetTypeName() const override;
    bool CanHaveHyperlink() const override { return true; }
    bool CanHavePopupMenu() const override { return true; }
    bool CanHaveActions() const override { return true; }
    bool CanAnchorToText(int) const override { return true; }
    bool HasNoColourAttributes() const override { return true; }
    bool SupportsIrregularCrop() const override { return false; }
    bool CanMeshWarp() const override { return false; }
    bool CanHaveEffects() const override { return false; }
    bool CanHaveFill() const override { return false; }
    bool CanHaveLine() const override { return false; }
    bool CanSelectLineEdges() const override { return false; }
    bool CanHaveDecoration() const override { return false; }
    bool AllowsBorderPage() const override { return false; }
    std::unique_ptr<ObjectPosition> CreatePosition(bool withAppearance) override;

    int Render(OrvelGDI::CRenderContext& rc) override;
    int RenderForOutput(OrvelGDI::CRenderContext& rc) override;
    void RecalcBounds() override;
    void ApplyScale(const O2DLtScale& scale) override;
    void GetAlphaOutline(O2DPolyPolygon& outline) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    O2DArrayPoint m_points;
};
