#pragma once
// Plain page objects for the document tests: one with no bounds of its own,
// one that lies on a given rectangle of its spread.
#include "objects/DrawObject.h"

namespace vt::test {

class PlainObject : public DrawObject {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<PlainObject>(*this); }
};

class PlacedObject : public DrawObject {
public:
    explicit PlacedObject(const CRect& r) : m_r(r) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<PlacedObject>(*this); }
    void RecalcBounds() override { SetBoxes(m_r, m_r, m_r); }

private:
    CRect m_r;
};

} // namespace vt::test
