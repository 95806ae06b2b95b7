#pragma once
// The library shape the shaped-frame creation tool shows while a new shaped
// frame is dragged out: a QuickShape in the shaped frame's default colours.
#include "objects/shapes/QuickShape.h"

class ShapedFramePreviewObject : public QuickShape {
    VT_DECLARE_SERIAL(ShapedFramePreviewObject)

public:
    static constexpr int kPreviewSchema = 0;

    ShapedFramePreviewObject() = default;
    ShapedFramePreviewObject(const ShapedFramePreviewObject& other) = default;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<ShapedFramePreviewObject>(*this); }
    // The shape as the shaped frame takes it: a rectangle gets half-round corners.
    void SetPreviewShapeType(int type);

    void StoreDefaultAttributes(OCAttributesMgr& settings) const override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings) override;
    using QuickShape::ApplyDefaultAttributes;

    void Serialize(CArchive& ar) override;
};
