#pragma once
// A leaf draw object whose bounds are its scaled natural size, and a group
// that takes the bounds of its children; both serialisable.
#include "objects/DrawObject.h"

class Box : public DrawObject {
    VT_DECLARE_SERIAL(Box)

public:
    Box() = default;
    Box(int32_t w, int32_t h) { SetSize(CSize(w, h)); }
    Box(const Box& other) = default;
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Box>(*this); }
    void RecalcBounds() override;
    // The scale goes into the size, as shapes push it into their curves.
    void ApplyScale(const O2DLtScale& s) override;
    int Render(OrvelGDI::CRenderContext& rc) override;
    bool CanFlip() const override { return canFlip; }
    bool ComputeEffects(int) override { return ++effectRuns, true; }

    bool canFlip = true;
    int effectRuns = 0;
};

class Group : public DrawObject {
    VT_DECLARE_SERIAL(Group)

public:
    Group() = default;
    Group(const Group& other) = default;
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Group>(*this); }
    bool IsEmpty() const override { return !HasChildren(); }
    bool IsGroup() const override { return true; }
    bool ComputeEffects(int) override { return ++effectRuns, true; }
    int effectRuns = 0;
};

void RegisterDrawTestClasses();
