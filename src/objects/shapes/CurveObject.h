#pragma once
// The single-curve drawn object of older documents. It loads the old record
// forms and otherwise is a poly-curve object: it copies as one and is written
// into property bags under the poly-curve class, so the next load makes one.
#include "objects/shapes/PolyCurveObject.h"

class CurveObject : public PolyCurveObject {
    VT_DECLARE_SERIAL(CurveObject)

public:
    // 0 to 3 are the old single-curve records; 4 holds every sub-curve, so
    // that a loaded object that gained sub-curves archives whole.
    static constexpr int kSchema = 4;

    CurveObject() = default;

    // A copy is a poly-curve object.
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<PolyCurveObject>(*this); }
    const char* GetOutputRuntimeClassName() const override { return "PolyCurveObject"; }

    // The property form (current and old) is the poly-curve object's.
    void Serialize(CArchive& ar) override;
};
