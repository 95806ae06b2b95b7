#pragma once
// Drawn lines and shapes of one or more Bezier or straight sub-curves, in the
// object's own coordinates. Open sub-curves may be filled as if closed. A
// flattened copy of the curve answers hit tests and gives the boxes.
#include "objects/DrawObject.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"

class PolyCurveObject : public DrawObject {
    VT_DECLARE_SERIAL(PolyCurveObject)

public:
    static constexpr int kSchema = 2;
    // Flattening tolerance of the region, in units.
    static constexpr double kTolerance = 250;
    // A point of this exact type word is a connection point of the curve.
    static constexpr uint16_t kConnectionPointType = 16;

    PolyCurveObject() = default;
    PolyCurveObject(const PolyCurveObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<PolyCurveObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    virtual void CopyPolyCurveFrom(const PolyCurveObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    virtual bool GetFillOpenCurve() const { return m_fillOpenCurve; }
    virtual void SetFillOpenCurve(bool on);

    const O2DPolyCurve& GetCurve() const { return m_curve; }
    O2DPolyCurve GetCurveCopy() const { return m_curve; }
    void SetCurve(const O2DPolyCurve& curve);
    size_t GetSubCurveCount() const { return m_curve.GetSize(); }
    const O2DCurve& GetSubCurve(size_t i) const { return m_curve[i]; }
    void SetSubCurve(size_t i, const O2DCurve& curve) { m_curve[i] = curve; }
    void SetSingleCurve(const O2DCurve& curve);
    bool HasClosedCurve() const;
    const O2DPolyPolygon& GetRegion() const { return m_region; }
    // The outline of the stroke (or the flattened curve when there is no
    // line), moved to start at (0, 0) when asked.
    bool GetOutlinePolygon(O2DPolyPolygon& out, bool normalise);

    void SetBrushFill(const OrvelGDI::CFill& fill) override;
    void SetPenFill(const OrvelGDI::CFill& fill) override;
    void SetLineStyle(const OrvelGDI::CLineStyle& style) override;

    unsigned GetHtmlIdPrefixId() const override { return 3561; }
    const char* GetEditToolName() const override { return "PolyCurveEditTool"; }
    std::wstring GetTypeName() const override { return GetNameBase(); }
    std::wstring GetNameBase() const override;
    bool SupportsIrregularCrop() const override { return true; }
    bool CanAnchorToText(int) const override { return true; }
    bool CanHavePopupMenu() const override { return true; }
    bool CanHaveActions() const override { return true; }
    bool HasObjectDefaults() const override { return true; }
    bool HasPolyFillMode() const override { return true; }
    bool CanSelectLineEdges() const override { return false; }
    bool CanMakeThreeD() const override { return HasClosedCurve(); }
    bool CanHaveHyperlink() const override { return HasClosedCurve(); }
    bool CanHaveDecoration() const override { return HasClosedCurve(); }

    void StoreDefaultAttributes(OCAttributesMgr& settings) const override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings) override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect& rect) override;
    std::unique_ptr<ObjectPosition> CreatePosition(bool withAppearance) override;

    int Render(OrvelGDI::CRenderContext& rc) override;
    void DrawShape(OrvelGDI::CRenderContext& rc) override;
    bool HitTest(int32_t x, int32_t y, int32_t tolerance, bool fillOnly) override;
    void RecalcBounds() override;
    void ApplyScale(const O2DLtScale& scale) override;
    void GetWrapShape(O2DPolyCurve& shape) override;
    void GetOutlines(O2DPolyPolyCurve& outlines) override;
    void ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports) override;
    void GetShapeOutline(IShapeOutlineSink& sink) const override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

protected:
    // The record of one sub-curve that curve and connector records of older
    // documents hold (schema 3: with the fill flag).
    void SerializeSingleCurve(CArchive& ar, int schema);
    void AfterLoad(bool dropOpenFill);
    O2DPolyCurve& MutableCurve() { return m_curve; }

private:
    O2DPolyCurve m_curve;
    bool m_fillOpenCurve = false;
    O2DPolyPolygon m_region;
};
