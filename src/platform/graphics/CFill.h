#pragma once
// Base of every fill and transparency. A transparency is a fill whose colours
// are grey levels read as opacities (255 opaque). A fill may carry a shade,
// a tint applied to all its colours when it is drawn.

#include "platform/classlib/CObject.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/GDITypes.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>

class O2DLtBase;
typedef struct _cairo_pattern cairo_pattern_t;

namespace OrvelGDI {

class CColour;
class CColourMapper;
class CColourVisitor;

// What a fill needs to know to turn itself into paint.
struct CPaintOptions {
    const CColourMapper* mapper = nullptr; // colours are replaced through it when set
    const CColour* recolour = nullptr;     // every colour becomes this one when set
    double opacity = 1.0;                  // multiplies every alpha
    short shade = 0;                       // the context's shade, over the fill's own
    O2DDblRect area{0, 0, 1000, 1000};     // what is painted, in the fill's coordinates
};

class CFill : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(CFill)
public:
    virtual std::unique_ptr<CFill> Clone() const = 0;

    virtual bool IsNone() const { return false; }
    virtual bool IsSolid() const { return false; }
    virtual bool IsTransparency() const { return false; }
    // False when the fill cannot draw (a bitmap fill without its picture, a gradient without stops).
    virtual bool IsValid() const { return true; }

    // Moves the fill's control points; fills without placement ignore it.
    virtual void Transform(const O2DLtBase& transform);
    // Maps the fill from one rectangle onto another.
    void Transform(const O2DDblRect& from, const O2DDblRect& to);
    // Hands each colour of the fill to the visitor, which may replace it.
    virtual void Accept(CColourVisitor& visitor) {}

    short GetShade() const { return m_shade; }
    void SetShade(short shade); // clamped to -100..100

    bool IsEqual(const CFill& other) const;
    bool operator==(const CFill& other) const { return IsEqual(other); }
    size_t GetHash() const;

    // The archive record: schema and shade; kinds append their own fields.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

    // The colour a solid fill of this fill's colour would draw with, after
    // shade, mapper and recolour. Used for solid paint and gradient stops.
    static void ResolveColour(const CColour& colour, short shade, const CPaintOptions& options, double rgba[4]);
    // A new cairo pattern for the fill in its own coordinates, or null when it
    // paints nothing. A transparency's pattern carries its opacities as alpha.
    virtual cairo_pattern_t* CreatePattern(const CPaintOptions& options) const { return nullptr; }
    // True when CreatePattern applies CPaintOptions::opacity itself.
    virtual bool HonoursOpacity() const { return true; }
    // True when CreatePattern reads the painted area (measuring it costs time).
    virtual bool NeedsArea() const { return false; }

    // The shared none fill, for callers that must answer a fill when there is none.
    static const CFill& GetNull();
    // The frame in which stored and gallery fills keep their control points.
    static CRect GetDefaultControlRect() { return CRect(0, 0, 1000, 1000); }
    // The fill with its shade folded into the tints of its colours: the same
    // object when it has no shade, else a shade-free copy.
    static std::unique_ptr<CFill> LoseShadeFill(std::unique_ptr<CFill> fill);

protected:
    CFill() = default;
    CFill(const CFill&) = default;
    // Compares the values of two fills of the same class (shade already compared).
    virtual bool EqualValue(const CFill& other) const = 0;
    virtual size_t ValueHash() const = 0;

private:
    short m_shade = 0;
};

} // namespace OrvelGDI
