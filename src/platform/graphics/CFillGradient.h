#pragma once
// Base of the gradient fills: colour keys along the gradient and the control
// points that place it (two or three, in the coordinates of what is filled).

#include "platform/geometry/O2DDblPoint.h"
#include "platform/graphics/CColourIntPair.h"
#include "platform/graphics/CFill.h"

#include <vector>

namespace OrvelGDI {

class CFillGradient : public CFill {
    VT_DECLARE_DYNAMIC(CFillGradient)
public:
    size_t GetCount() const { return m_keys.size(); }
    const CColourIntPair& GetAt(size_t i) const { return m_keys.at(i); }
    // Adds a key in position order, after keys of the same position. The
    // position is clamped to 0..10000.
    void Add(const CColourIntPair& key);
    // Replaces key i; the keys are not re-sorted until Sort.
    void Set(size_t i, const CColourIntPair& key);
    void Delete(size_t i);
    void RemoveAll() { m_keys.clear(); }
    // Orders the keys by position, keeping the order of equal positions.
    void Sort();

    size_t GetControlCount() const { return m_controls.size(); }
    const O2DDblPoint& GetControl(size_t i) const { return m_controls.at(i); }

    bool IsValid() const override { return !m_keys.empty(); }
    using CFill::Transform;
    void Transform(const O2DLtBase& transform) override;
    void Accept(CColourVisitor& visitor) override;
    cairo_pattern_t* CreatePattern(const CPaintOptions& options) const override;
    // Keys, then control points; a record whose point count is not the kind's own is refused.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

protected:
    explicit CFillGradient(std::vector<O2DDblPoint> controls) : m_controls(std::move(controls)) {}
    CFillGradient(const CFillGradient&) = default;
    void SetControlPoints(std::vector<O2DDblPoint> controls) { m_controls = std::move(controls); }
    // The pattern's geometry, without colour stops; null when degenerate.
    virtual cairo_pattern_t* CreateGeometry() const = 0;
    // Adds the keys to a pattern made by CreateGeometry.
    virtual void AddStops(cairo_pattern_t* pattern, const CPaintOptions& options) const;
    // The key colour at `position` (0..10000), blended between neighbouring keys.
    void ColourAt(int position, const CPaintOptions& options, double rgba[4]) const;
    void KeyColour(size_t i, const CPaintOptions& options, double rgba[4]) const;

    bool EqualValue(const CFill& other) const override;
    size_t ValueHash() const override;

private:
    std::vector<CColourIntPair> m_keys;
    std::vector<O2DDblPoint> m_controls;
};

} // namespace OrvelGDI
