#pragma once
// The text of one sub-curve of a path text object: a story laid out on one
// straight line as long as the stretch of the curve it runs along (from
// Start to End, fractions of the curve's length), whose glyphs are then
// placed along the curve: each at the point and tangent angle of its centre.
#include "objects/text/ArtisticText.h"
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DCurveMetrics.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>

class O2DCurve;
class O2DPolyPolygon;
class PathTextObject;
namespace Story {
class CColumn;
class CLayout;
class CStory;
} // namespace Story

class PathTextCurve : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_SERIAL(PathTextCurve)

public:
    static constexpr int kSchema = 0;
    static constexpr double kEps = 1e-6;

    PathTextCurve();
    // A new story (in the owner's story root) with its artistic layout and column.
    explicit PathTextCurve(PathTextObject* owner);
    ~PathTextCurve() override;
    PathTextCurve(const PathTextCurve&) = delete;
    PathTextCurve& operator=(const PathTextCurve&) = delete;

    // A copy with its own copy of the story, for the owner given.
    Kernel::CPtr<PathTextCurve> Clone(PathTextObject* owner) const;

    PathTextObject* GetOwner() const { return m_owner; }
    void SetOwner(PathTextObject* owner) { m_owner = owner; }
    int GetCurveIndex() const { return m_curveIndex; }
    void SetCurveIndex(int index) { m_curveIndex = index; }

    Story::CStory* GetStory() const { return m_text.GetStory(); }
    Story::CLayout* GetLayout() const { return m_text.GetLayout(); }
    Story::CColumn* GetColumn() const { return m_text.GetColumn(); }
    bool HasText() const;
    void Compose();
    void Uncompose();

    // Measures the curve (once, until InvalidateMetrics).
    void SetCurve(const O2DCurve* curve);
    void InvalidateMetrics() { m_metricsValid = false; }
    bool HasMetrics() const { return m_metrics && m_metricsValid; }
    // The owner's sub-curve measured again and the column sized to the span.
    void Refresh();
    bool IsClosed() const { return HasMetrics() && m_metrics->IsClosed(); }

    // Fractions of the curve's length, kept within 0..1. On a closed curve
    // the end always equals the start: the text runs once round from there.
    double GetStart() const { return m_start; }
    double GetEnd() const { return m_end; }
    void SetStart(double f);
    void SetEnd(double f);
    // Glyphs rise this many ascents off the curve; read within 0..1.
    double GetVerticalAdjust() const;
    void SetVerticalAdjust(double v) { m_verticalAdjust = v; }
    double GetLength() const;
    double GetStartDistance() const { return m_start * GetLength(); }
    double GetEndDistance() const { return m_end * GetLength(); }
    void SetStartAtDistance(double d);
    void SetEndAtDistance(double d);
    bool GetDistanceAtPoint(double* distance, CPoint point) const;
    // The first line's ascent less its internal leading; 0 without text.
    double GetAscent() const;

    // The column's width becomes the span from Start to End (the whole curve
    // when they meet; once round when End comes first).
    void UpdateFlowBox();
    // The point (and tangent angle) for a glyph whose flat position is
    // `distance`, `lineOffset` below the first baseline, `glyphWidth` wide.
    bool GetPointAtDistance(O2DDblPoint* point, double* angle, double distance, double lineOffset,
                            double glyphWidth, double ascent) const;
    // The transform that carries a glyph at flat (x, y), `width` wide, onto the curve.
    O2DLtGeneral GetGlyphTransform(double x, double y, double width) const;
    // Sets the vertical adjust from where a point lies on the normal at Start.
    void SetVerticalAdjustFromPoint(CPoint point);
    // The outline that follows the text from flat `from` to `to` (an
    // underline, a highlight): polylines along the curve, shifted as glyphs
    // are; two where the stretch runs past the end of a closed curve. False
    // without a measured curve.
    bool AppendSpanOutline(double from, double to, double lineOffset, double ascent, O2DPolyPolygon& out) const;
    // The placed glyphs' box (cached until invalidated); empty without text.
    CRect GetTextBox();
    void InvalidateTextBox() { m_textBoxValid = false; }

    bool IsSameAs(const PathTextCurve& other) const;

    // Version, End, Start, VerticalAdjust, Reverse, CurveIndex, then the
    // story, the layout's options and the column.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "PathTextCurve"; }

private:
    PathTextObject* m_owner = nullptr;
    ArtisticText m_text;
    double m_start = 0;
    double m_end = 1.0;
    double m_verticalAdjust = 0;
    bool m_reverse = false;
    int m_curveIndex = 0;
    std::unique_ptr<O2DCurveMetrics> m_metrics;
    bool m_metricsValid = false;
    CRect m_textBox;
    bool m_textBoxValid = false;
};
