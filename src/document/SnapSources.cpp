#include "document/SnapSources.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Layout.h"
#include "document/Page.h"
#include "document/Spread.h"

#include <vector>

void SnapCollector::Keep(std::optional<SnapCandidate>& slot, int64_t& best, int64_t distance, const SnapCandidate& c)
{
    if (distance < best) {
        best = distance;
        slot = c;
    }
}

void SnapCollector::OfferLine(const SnapCandidate& line)
{
    if (line.first.x == line.second.x && PassesX(line.first.x))
        Keep(m_x, m_bestX, Distance(line.first.x, m_point.x), line);
    if (line.first.y == line.second.y && PassesY(line.first.y))
        Keep(m_y, m_bestY, Distance(line.first.y, m_point.y), line);
}

void SnapCollector::OfferPoint(CPoint point, int kind)
{
    SnapCandidate c;
    c.kind = kind;
    c.first = c.second = point;
    if (PassesX(point.x))
        Keep(m_x, m_bestX, Distance(point.x, m_point.x), c);
    if (PassesY(point.y))
        Keep(m_y, m_bestY, Distance(point.y, m_point.y), c);
}

bool SnapCollector::AllExact() const
{
    return (!m_askX || m_bestX == 0) && (!m_askY || m_bestY == 0) && (m_askX || m_askY);
}

CPoint SnapCollector::Snapped() const
{
    return {m_x ? m_x->first.x : m_point.x, m_y ? m_y->first.y : m_point.y};
}

namespace SnapSources {

namespace {

bool Asked(uint32_t sources, uint32_t bit) { return (sources & (bit | kEverything)) != 0; }

bool Visible(const Layer& layer) { return layer.GetInfo() && layer.GetInfo()->IsVisible(); }

// One guide along the whole extent of the area.
SnapCandidate GuideLine(bool vertical, int32_t position, const CRect& extent, int kind, uint32_t colour, int style)
{
    SnapCandidate c;
    c.kind = kind;
    c.colour = colour;
    c.style = style;
    if (vertical) {
        c.first = {position, extent.top};
        c.second = {position, extent.bottom};
    } else {
        c.first = {extent.left, position};
        c.second = {extent.right, position};
    }
    return c;
}

} // namespace

bool ForEachRulerGuide(const Spread& spread, const GuideVisit& visit)
{
    for (bool vertical : {false, true}) // horizontal guides first
        for (Layer* layer = spread.GetFirstLayer(); layer; layer = spread.GetNextLayer(layer)) {
            if (!Visible(*layer))
                continue;
            for (const Guides::Entry& g : layer->GetGuides(vertical).GetEntries())
                if (visit(vertical, g.position))
                    return true;
        }
    return false;
}

bool ForEachLayoutGuideEdge(const Page& page, const LayoutGuideVisit& visit)
{
    const CRect pageRect = page.GetRect();
    const Layout& guides = page.GetLayout();
    for (int i = 0; i < guides.GetGridGuideCount(); ++i) {
        const CGridGuides* g = guides.GetGridGuide(i);
        if (!g)
            continue;
        const bool vertical = g->column;
        const int32_t first = (vertical ? pageRect.left : pageRect.top) + (vertical ? g->x : g->y);
        const int32_t edges[2] = {first, first + g->gap};
        for (int e = 0; e < 2; ++e)
            if (visit(vertical, edges[e], edges[1 - e] - edges[e]))
                return true;
    }
    return false;
}

int OfferRulerGuides(const Spread& spread, SnapCollector& collector, uint32_t sources, const Settings& settings)
{
    if (!(sources & kRulerGuides) || !settings.snapToGuides)
        return 0;
    const CRect extent = spread.GetExtentRect();
    const bool exact = ForEachRulerGuide(spread, [&](bool vertical, int32_t at) {
        if (!(vertical ? collector.PassesX(at) : collector.PassesY(at)))
            return false;
        collector.OfferLine(GuideLine(vertical, at, extent, SnapCandidate::kGuide, settings.guideColour, 0));
        return collector.AllExact();
    });
    return exact ? 2 : 0;
}

bool ForEachMasterGuide(const Spread& spread, const MasterGuideVisit& visit)
{
    for (int p = 0; p < spread.GetPageCount(); ++p) {
        const Page* page = spread.GetPage(p);
        if (!page)
            continue;
        // The masters the page's own layers draw under it: a master whose
        // layer is hidden on the page offers no guides either.
        std::vector<const Spread*> masters;
        bool named = false;
        for (Layer* layer = spread.GetFirstLayer(); layer; layer = spread.GetNextLayer(layer))
            if (const Spread* master = layer->GetPageItem(p)) {
                named = true;
                if (Visible(*layer))
                    masters.push_back(master);
            }
        if (!named && page->GetMasterSpread())
            masters.push_back(page->GetMasterSpread());
        const CRect rect = page->GetRect();
        for (const Spread* master : masters) {
            const Page* masterPage = master->GetPage(0);
            if (!masterPage)
                continue;
            const CPoint offset(rect.left - masterPage->GetRect().left, rect.top - masterPage->GetRect().top);
            for (Layer* layer = master->GetFirstLayer(); layer; layer = master->GetNextLayer(layer)) {
                if (!Visible(*layer))
                    continue;
                for (bool vertical : {false, true}) { // horizontal guides first
                    for (const Guides::Entry& g : layer->GetGuides(vertical).GetEntries()) {
                        const int32_t at = g.position + (vertical ? offset.x : offset.y);
                        // Guides of the master that fall off this page do not snap.
                        const bool onPage = vertical ? at >= rect.left && at <= rect.right
                                                     : at >= rect.top && at <= rect.bottom;
                        if (onPage && visit(vertical, at, rect))
                            return true;
                    }
                }
            }
        }
    }
    return false;
}

int OfferMasterGuides(const Spread& spread, SnapCollector& collector, uint32_t sources, const Settings& settings)
{
    if (!(sources & kMasterGuides))
        return 0;
    const CRect extent = spread.GetExtentRect();
    const bool exact = ForEachMasterGuide(spread, [&](bool vertical, int32_t at, const CRect&) {
        if (!(vertical ? collector.PassesX(at) : collector.PassesY(at)))
            return false;
        collector.OfferLine(GuideLine(vertical, at, extent, SnapCandidate::kGuide, settings.guideColour, 0));
        return collector.AllExact();
    });
    return exact ? 2 : 0;
}

int OfferPageCorners(const Page& page, SnapCollector& collector, uint32_t sources)
{
    if (!Asked(sources, kPages))
        return 0;
    const CRect r = page.GetRect();
    collector.OfferPoint(CPoint(r.left, r.top));
    collector.OfferPoint(CPoint(r.right, r.bottom));
    return collector.AllExact() ? 2 : 0;
}

int OfferLayoutGuides(const Page& page, SnapCollector& collector, uint32_t sources, const Settings& settings)
{
    if (!Asked(sources, kLayoutGuides))
        return 0;
    const CRect layout = page.GetMarginRect();
    const CPoint p = collector.GetPoint();
    if (p.x < layout.left || p.x > layout.right || p.y < layout.top || p.y > layout.bottom)
        return 0;
    const bool exact = ForEachLayoutGuideEdge(page, [&](bool vertical, int32_t at, int32_t gutter) {
        if (!(vertical ? collector.PassesX(at) : collector.PassesY(at)))
            return false;
        SnapCandidate line = GuideLine(vertical, at, layout, SnapCandidate::kLayoutGuide, settings.marginColour, 2);
        line.extra = gutter;
        collector.OfferLine(line);
        return collector.AllExact();
    });
    return exact ? 2 : 0;
}

int OfferSpread(const Spread& spread, SnapCollector& collector, uint32_t sources, const Settings& settings)
{
    if (OfferRulerGuides(spread, collector, sources, settings) || OfferMasterGuides(spread, collector, sources, settings))
        return 2;
    for (int p = 0; p < spread.GetPageCount(); ++p) {
        const Page* page = spread.GetPage(p);
        if (!page)
            continue;
        if (OfferPageCorners(*page, collector, sources) || OfferLayoutGuides(*page, collector, sources, settings))
            return 2;
    }
    return collector.AllExact() ? 2 : 0;
}

} // namespace SnapSources
