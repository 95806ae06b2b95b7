#pragma once
// A text frame whose outline is a free poly-curve: fill and line follow the
// curve and the columns keep their text inside it (the curve, flattened,
// is the frame's own wrap shape). An empty curve behaves as the rectangle.
#include "objects/text/Frame.h"
#include "platform/geometry/O2DOutline.h"
#include "platform/geometry/O2DPolyCurve.h"

class CurveFrame : public Frame {
    VT_DECLARE_SERIAL(CurveFrame)

public:
    static constexpr int kSchema = 1;

    CurveFrame() = default;
    CurveFrame(const CurveFrame& other, bool withStory = true);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<CurveFrame>(*this, true); }
    std::unique_ptr<Frame> DuplicateWithoutStory() const override { return std::make_unique<CurveFrame>(*this, false); }
    void CopyFrom(const DrawObject& source) override;
    virtual void CopyCurveFrameFrom(const CurveFrame& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    // Without keepPlacement the curve is moved to start at (0, 0), the
    // object moved the other way (nothing moves on the page) and the frame
    // sized to the curve's box.
    void SetCurve(const O2DPolyCurve* curve, bool keepPlacement);
    const O2DPolyCurve& GetCurve() const { return m_curve; }
    O2DPolyCurve GetCurveCopy() const { return m_curve; }
    void SetCurveKeepingPlacement(const O2DPolyCurve& curve) { SetCurve(&curve, true); }
    const O2DOutline& GetOutline() const { return m_outline; }
    void RebuildOutline();

    // Sized to the rectangle and moved to its corner; a creation tool gives
    // the document's defaults through ApplyDefaultAttributes first.
    void InitialiseInRect(const CRect& rect);
    void ApplyScale(const O2DLtScale& scale) override;
    void UpdateWrapShapes() override;
    void DrawFillAndLine(OrvelGDI::CRenderContext& rc) override;
    void RecalcBounds() override;
    std::unique_ptr<ObjectPosition> CreatePosition(bool withAppearance) override;
    const char* GetEditToolName() const override { return "CurveFrameTool"; }
    std::wstring GetKindDisplayName() const override;
    std::wstring GetTypeName() const override;
    bool HasPolyFillMode() const override { return true; }
    void StoreDefaultAttributes(OCAttributesMgr& settings) const override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect& rect) override;
    using Frame::ApplyDefaultAttributes;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    O2DPolyCurve m_curve;
    O2DOutline m_outline;
};
