#include "document/print/KDColourCounter.h"

#include "document/print/BasePaginate.h"
#include "document/print/SheetRenderer.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CColourVisitor.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRenderContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

namespace {

// Collects the colours of one fill.
class FillColours : public CColourVisitor {
public:
    void VisitColour(std::unique_ptr<CColour>& colour) override
    {
        if (colour)
            colours.push_back(colour.get());
    }
    std::vector<const CColour*> colours;
};

int Lightness(const CColour& colour)
{
    const COLORREF rgb = colour.GetRGB();
    // Weighted as the eye sees it.
    return 299 * int(rgb & 0xFF) + 587 * int((rgb >> 8) & 0xFF) + 114 * int((rgb >> 16) & 0xFF);
}

// Paints nothing; every filled or stroked shape hands its paint to the
// census. It has the paper's size at one pixel per 1000 units, as a preview
// bitmap would, so that objects are culled as on paper.
class CountingRC : public CRenderContext {
public:
    CountingRC(CSize paper, std::vector<std::unique_ptr<CColour>>& list, bool darkest)
        : CRenderContext(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr),
                         std::max(1, int(std::ceil(paper.cx / 1000.0))), std::max(1, int(std::ceil(paper.cy / 1000.0)))),
          m_list(list), m_darkest(darkest)
    {
        SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
    }

protected:
    bool RecordsPaths() const override { return true; }
    void RecordPath(const CGDIBrush* brush, const CGDIPen* pen) override
    {
        if (brush && !brush->IsNone())
            AddFill(brush->GetFill());
        if (pen && !pen->IsNone())
            AddFill(pen->GetPaint().GetFill());
    }

private:
    void AddFill(const CFill& fill)
    {
        // The visitor may replace colours, so it walks a copy.
        std::unique_ptr<CFill> copy = fill.Clone();
        FillColours found;
        copy->Accept(found);
        if (m_darkest && found.colours.size() > 1) {
            const CColour* darkest = found.colours.front();
            for (const CColour* c : found.colours)
                if (Lightness(*c) < Lightness(*darkest))
                    darkest = c;
            found.colours = {darkest};
        }
        for (const CColour* c : found.colours)
            Add(*c);
    }

    void Add(const CColour& colour)
    {
        const COLORREF rgb = colour.GetRGB();
        for (const auto& listed : m_list)
            if (listed->GetRGB() == rgb)
                return;
        m_list.push_back(colour.Clone());
    }

    std::vector<std::unique_ptr<CColour>>& m_list;
    bool m_darkest;
};

} // namespace

int KDColourCounter::Count(const BasePaginate& paginator, bool findDarkest)
{
    m_colours.clear();
    CountingRC rc(paginator.GetPaperSize(), m_colours, findDarkest);
    for (int sheet = 0; sheet < paginator.GetSheetCount(); ++sheet)
        SheetRenderer::Draw(paginator, sheet, rc, false);
    return GetColourCount();
}

const CColour* KDColourCounter::GetColour(int index) const
{
    return index >= 0 && index < GetColourCount() ? m_colours[index].get() : nullptr;
}
