#pragma once
// An adjustable ready-made shape of the shape library (rectangle, ellipse,
// star, arrow, callout ...). The object keeps the library shape with its
// adjustments and regenerates its outline over (0, 0, width, height) whenever
// the shape or the size changes; scaling goes into the size.
#include "objects/DrawObject.h"
#include "platform/geometry/O2DOutline.h"
#include "platform/geometry/O2DQuickShape.h"

#include <memory>

class OCUnit;

class QuickShape : public DrawObject {
    VT_DECLARE_SERIAL(QuickShape)

public:
    static constexpr int kSchema = 0;

    QuickShape();
    QuickShape(const QuickShape& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<QuickShape>(*this); }
    void CopyFrom(const DrawObject& source) override;
    virtual void CopyQuickShapeFrom(const QuickShape& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    int GetShapeType() const { return m_type; }
    // A type the library does not have leaves the shape as it is; false then.
    bool SetShapeType(int type);
    void SetShape(std::unique_ptr<O2DQuickShape> shape);
    virtual int GetParamCount() const { return m_shape->GetParamCount(); }
    virtual O2DQuickShapeParam GetParam(int index) const { return m_shape->GetParam(index); }
    virtual const O2DQuickShape& GetQuickShape() const { return *m_shape; }
    virtual bool IsParamLinked(int index) const { return m_shape->IsParamLinked(index); }
    void SetShapeParam(int index, const O2DQuickShapeParam& param);
    void SetParamUnitValue(int index, const OCUnit& value);
    virtual void RebuildOutline();
    virtual bool IsPlainRectangle() const;
    const O2DOutline& GetOutline() const { return m_outline; }
    bool GetOutlinePolygon(O2DPolyPolygon& out, bool normalise);

    // The size becomes the rectangle's (less the line's outer part), the
    // transform a move to its corner.
    void InitialiseInRect(const CRect& rect, const OCAttributesMgr* defaults = nullptr);
    void SetShapeSize(CSize size);
    void ApplyScale(const O2DLtScale& scale) override;
    // Shapes without line alignment centre the line on the outline.
    void SetLineStyle(const OrvelGDI::CLineStyle& style) override;

    unsigned GetHtmlIdPrefixId() const override { return 3563; }
    const char* GetEditToolName() const override { return "QShapeEditTool"; }
    std::wstring GetTypeName() const override { return GetNameBase(); }
    std::wstring GetNameBase() const override;
    bool SupportsLineAlignment() const override;
    bool CanMakeThreeD() const override { return SupportsLineAlignment(); }
    bool CanSubmitForm() const override { return m_type != 34; }
    bool SupportsIrregularCrop() const override { return true; }
    bool CanAnchorToText(int) const override { return true; }
    bool CanHaveHyperlink() const override { return true; }
    bool CanHavePopupMenu() const override { return true; }
    bool CanHaveActions() const override { return true; }
    bool HasObjectDefaults() const override { return true; }
    bool HasPolyFillMode() const override { return true; }
    bool CanSelectLineEdges() const override { return false; }
    bool TakesTabOrder() const override { return true; }

    void StoreDefaultAttributes(OCAttributesMgr& settings) const override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings) override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect& rect) override;

    int Render(OrvelGDI::CRenderContext& rc) override;
    void DrawShape(OrvelGDI::CRenderContext& rc) override;
    bool HitTest(int32_t x, int32_t y, int32_t tolerance, bool fillOnly) override;
    void RecalcBounds() override;
    void GetWrapShape(O2DPolyCurve& shape) override;
    void GetOutlines(O2DPolyPolyCurve& outlines) override;
    void GetShapeOutline(IShapeOutlineSink& sink) const override;
    void ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    CRect GetShapeRect() const;
    O2DPolyCurve MakeCurve() const;

    int m_type = 0;
    std::unique_ptr<O2DQuickShape> m_shape;
    O2DOutline m_outline;
};
