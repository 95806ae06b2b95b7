#pragma once
// One effect of a set of layer effects: its kind, an enabled switch and the
// fields of its kind. Lengths are pixels at 96 DPI (the set's scale maps them
// to the rendering resolution), angles are radians counter-clockwise from the
// positive x axis, opacities 0-255, colours blue in the low byte (then
// green, then red).

#include <memory>

#include "platform/raster/effects/EffectFields.h"
#include "platform/raster/effects/LayerEffectKind.h"

class CArchive;
class IClassProperty;
class O2DLtScale;

class CLayerEffect {
public:
    explicit CLayerEffect(int kind) : m_kind(kind) {}
    virtual ~CLayerEffect() = default;

    int GetKind() const { return m_kind; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    virtual std::unique_ptr<CLayerEffect> Clone() const = 0;
    // Lists every field of the kind (the enabled switch is not a field).
    virtual void Fields(EffectFieldVisitor& v) = 0;
    // Drawn inside the object's own shape (or changing it), not around it.
    virtual bool IsInner() const = 0;

    // Every length times the factor.
    void ScaleBy(double factor);
    // Every length times the scale's mean (lengths have no direction).
    void ScaleBy(const O2DLtScale& scale);
    bool IsEqual(const CLayerEffect& other) const;
    // The fields in listing order; lengths and numbers as doubles.
    void Serialize(CArchive& ar);
    void GetProperties(IClassProperty* node) const;
    // Fields missing from the node keep their value.
    void SetProperties(IClassProperty* node);

    // A new effect of the kind with its default settings; null for an unknown kind.
    static std::unique_ptr<CLayerEffect> Create(int kind);

protected:
    CLayerEffect(const CLayerEffect&) = default;
    CLayerEffect& operator=(const CLayerEffect&) = default;

private:
    int m_kind;
    bool m_enabled = true;
};

// Clone for the concrete kinds.
template <class Derived, class Base = CLayerEffect>
class CLayerEffectOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<CLayerEffect> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};
