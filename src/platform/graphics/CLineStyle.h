#pragma once
// Base of the line styles: the width and the shape of a stroke (ends, joins,
// alignment, line ends, dashes in the kinds that have them).

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry/O2DDblPoint.h"
#include "platform/graphics/CLineStyleKinds.h"

class O2DLtBase;
class O2DPolyCurve;
struct CRect;
typedef struct _cairo cairo_t;

namespace OrvelGDI {

class CLineStyleVisitor;

// Bits of the property mask that selects which properties SetMasked copies.
enum LineStyleMask : unsigned {
    kLineWeight = 0x1,
    kLineBehindFill = 0x2,
    kLineStartEnd = 0x4,
    kLineFinishEnd = 0x8,
    kLineJoin = 0x10,
    kLinePattern = 0x20,
    kLineScaleWithObject = 0x40,
    kLineInternalEnds = 0x80,
    kLineEndScale = 0x100,
    kLineCap = 0x200,
    kLineNibAngle = 0x400,
    kLineAlignment = 0x800,
};

class CLineStyle : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(CLineStyle)
public:
    virtual std::unique_ptr<CLineStyle> Clone() const = 0;
    virtual bool IsNone() const { return false; }

    // Width in document units.
    double GetWidth() const { return m_width; }
    void SetWidth(double width) { m_width = width < 0 ? 0 : width; }
    bool IsScaleWithObject() const { return m_scaleWithObject; }
    void SetScaleWithObject(bool on) { m_scaleWithObject = on; }
    bool IsInternalEnds() const { return m_internalEnds; }
    void SetIsInternalEnds(bool on) { m_internalEnds = on; }
    bool IsBehindFill() const { return m_behindFill; }
    void SetBehindFill(bool on) { m_behindFill = on; }
    LineCap GetCap() const { return m_cap; }
    void SetCap(LineCap cap) { m_cap = cap; }
    LineJoin GetJoin() const { return m_join; }
    double GetMiterLimit() const { return m_miterLimit; }
    void SetJoin(LineJoin join, double miterLimit = 10.0);
    // Line-end shapes by number (0 none) and their size in percent of the width.
    int GetStartLineEnd() const { return m_startEnd; }
    int GetFinishLineEnd() const { return m_finishEnd; }
    void SetStartLineEnd(int id) { m_startEnd = id; }
    void SetFinishLineEnd(int id) { m_finishEnd = id; }
    int GetEndScale() const { return m_endScale; }
    void SetEndScale(int percent) { m_endScale = percent; }
    // How much of the width lies inside and outside the outline (0.5 each when centred).
    double GetInnerFraction() const { return m_inner; }
    double GetOuterFraction() const { return m_outer; }
    void SetAlignment(double inner, double outer);
    bool IsAlignInner() const { return m_inner > 0 && m_outer <= 0; }
    bool IsAlignOuter() const { return m_outer > 0 && m_inner <= 0; }
    // 0 for a single line, 1 to 4 for the double-line kinds.
    int GetDoubleLine() const { return m_doubleLine; }
    void SetDoubleLine(int kind) { m_doubleLine = kind; }

    // Dash and gap lengths in document units for this width; empty for a continuous line.
    virtual std::vector<double> GetDashLengths() const { return {}; }

    // Hands the visitor the stroke of each polyline (counts[i] points each;
    // closed ones run back to their start) as areas: every piece (each dash
    // of a dashed style, each of the two lines of a double line, the whole
    // line otherwise) as its two edges with its caps and joins, then the
    // line-end shapes of open lines. With dash-only set, the visitor gets the
    // centre of each piece instead, unstroked. Lines of fewer than two points give nothing.
    void Generate(const O2DDblPoint* points, const size_t* counts, size_t lines, bool closed,
                  CLineStyleVisitor& visitor) const;
    // The box of what the stroke of the curve covers (alignment, joins, caps,
    // double lines and line ends included, curves flattened within 250
    // units) together with the curve's own box; the curve's box alone for
    // a style that draws nothing.
    CRect GetBBox(const O2DPolyCurve& curve) const;
    // The same for the outline of a rectangle.
    CRect GetBBox(const CRect& rect) const;
    // A working setting of the walk, not part of the style: give centres only.
    bool IsDashOnly() const { return m_dashOnly; }
    void SetDashOnly(bool on) { m_dashOnly = on; }

    // Scales the width with the transform when the style scales with its object.
    virtual void Transform(const O2DLtBase& transform);
    // Sets stroke width, ends, joins and dashes on a cairo context whose user
    // space is document units.
    void ApplyStroke(cairo_t* cr) const;

    virtual bool IsEqual(const CLineStyle& other) const;
    bool operator==(const CLineStyle& other) const { return IsEqual(other); }
    virtual size_t GetHash() const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

    // `target` with the properties of `source` that `mask` selects; the style
    // pattern bit takes the source's kind (solid, dashed, none).
    static std::unique_ptr<CLineStyle> SetMasked(const CLineStyle& target, const CLineStyle& source, unsigned mask);
    // The shared none style, for callers that must answer a style when there is none.
    static const CLineStyle& GetNull();

protected:
    explicit CLineStyle(double width = 0) { SetWidth(width); }
    CLineStyle(const CLineStyle&) = default;
    CLineStyle& operator=(const CLineStyle&) = default;

private:
    double m_width = 0;
    bool m_scaleWithObject = false;
    bool m_internalEnds = false;
    bool m_behindFill = false;
    LineCap m_cap = LineCap::Butt;
    LineJoin m_join = LineJoin::Miter;
    double m_miterLimit = 10.0;
    int m_startEnd = 0;
    int m_finishEnd = 0;
    int m_endScale = 100;
    double m_inner = 0.5;
    double m_outer = 0.5;
    int m_doubleLine = 0;
    bool m_dashOnly = false;
};

} // namespace OrvelGDI
