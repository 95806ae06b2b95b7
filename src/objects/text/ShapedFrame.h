#pragma once
// A text frame whose outline is a shape of the shape library: fill and line
// follow the shape, and the columns keep their text inside it. The outline
// is made again whenever the size or a parameter changes, never stored.
#include "objects/text/Frame.h"
#include "platform/geometry/O2DOutline.h"
#include "platform/geometry/O2DQuickShapeParam.h"

#include <memory>

class O2DQuickShape;

class ShapedFrame : public Frame {
    VT_DECLARE_SERIAL(ShapedFrame)

public:
    static constexpr int kSchema = 1;

    ShapedFrame();
    ShapedFrame(const ShapedFrame& other, bool withStory = true);
    ~ShapedFrame() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<ShapedFrame>(*this, true); }
    std::unique_ptr<Frame> DuplicateWithoutStory() const override { return std::make_unique<ShapedFrame>(*this, false); }
    void CopyFrom(const DrawObject& source) override;
    virtual void CopyShapedFrameFrom(const ShapedFrame& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    // The library's shape of the type (given, or made; type 0, the rounded
    // rectangle, then gets a corner of 50). A type the library lacks leaves
    // the frame without a shape.
    void SetShape(int type, std::unique_ptr<O2DQuickShape> shape = nullptr);
    int GetShapeType() const { return m_type; }
    const O2DQuickShape* GetShape() const { return m_shape.get(); }
    void SetShapeParam(int index, const O2DQuickShapeParam& param);
    int GetParamCount() const;
    O2DQuickShapeParam GetParam(int index) const;
    // The outline's first polygon as a curve.
    void GetShapeOutlineCurve(O2DPolyCurve& curve) const;
    bool IsPlainRectangle() const;
    const O2DOutline& GetOutline() const { return m_outline; }

    // Sized to the rectangle and moved to its corner; a creation tool gives
    // the document's defaults through ApplyDefaultAttributes first.
    void InitialiseInRect(const CRect& rect);
    void ApplyScale(const O2DLtScale& scale) override;
    void UpdateWrapShapes() override;
    void DrawFillAndLine(OrvelGDI::CRenderContext& rc) override;
    void ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports) override;
    const char* GetEditToolName() const override { return "QSTextTool"; }
    std::wstring GetTypeName() const override;
    bool HasPolyFillMode() const override { return true; }
    bool CanSelectLineEdges() const override { return false; }
    void StoreDefaultAttributes(OCAttributesMgr& settings) const override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect& rect) override;
    using Frame::ApplyDefaultAttributes;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    void RegenerateOutline();
    CRect ShapeRect() const;

    int m_type = -1;
    std::unique_ptr<O2DQuickShape> m_shape;
    O2DOutline m_outline;
};
