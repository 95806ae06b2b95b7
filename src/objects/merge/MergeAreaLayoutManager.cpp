#include "objects/merge/MergeAreaLayoutManager.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IPropSession.h"
#include "platform/geometry/OCFFRect.h"

#include <algorithm>
#include <cstdint>
#include <limits>

VT_IMPLEMENT_SERIAL(MergeAreaLayoutManager, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Offsets are products of counts and sizes that a file can make large.
int32_t Clamp32(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A stored count below one would leave no tile to divide among.
CSize AtLeastOneTile(CSize tiles)
{
    return CSize(std::max(tiles.cx, 1), std::max(tiles.cy, 1));
}

// How many tiles of `size` with `gap` between them fit in `room`.
int32_t TilesThatFit(int32_t room, int32_t size, int32_t gap)
{
    const int64_t pitch = int64_t(size) + gap;
    if (size <= 0 || pitch <= 0)
        return 1;
    return std::max<int32_t>(Clamp32((int64_t(gap) + room) / pitch), 1);
}

void SerializeRects(CArchive& ar, std::vector<CRect>& rects)
{
    if (ar.IsStoring()) {
        ar.WriteCount(rects.size());
        for (CRect& r : rects)
            OCFF::Serialize(ar, r);
        return;
    }
    const uint64_t count = ar.ReadCount(4 * sizeof(int32_t));
    std::vector<CRect> read(static_cast<size_t>(count));
    for (CRect& r : read)
        OCFF::Serialize(ar, r);
    rects = std::move(read);
}

void WriteRects(IClassProperty* node, const wchar_t* key, const std::vector<CRect>& rects)
{
    if (rects.empty())
        return;
    IClassProperty* list = node->AddProperty(key);
    for (const CRect& r : rects) {
        IClassProperty* item = list->AddProperty(IClassProperty::ITEM_TAG);
        item->AddAttribute(IClassProperty::VALUE_TAG,
                           CVariant(std::vector<CVariantPoint>{{r.left, r.top}, {r.right, r.bottom}}));
    }
}

void ReadRects(IClassProperty* node, const wchar_t* key, std::vector<CRect>& rects)
{
    IClassProperty* list = node->GetChild(key);
    if (!list) {
        if (node->GetLoadDefaults())
            rects.clear();
        return;
    }
    std::vector<IClassProperty*> items = list->GetChildren(IClassProperty::ITEM_TAG);
    rects.assign(items.size(), CRect());
    for (size_t i = 0; i < items.size(); ++i)
        ReadRectProperty(items[i], IClassProperty::VALUE_TAG, rects[i]);
}

CObject* BagDocument(IClassProperty* node)
{
    IPropSession* session = node->GetSession();
    return session ? session->GetDocument() : nullptr;
}

} // namespace

MergeAreaLayoutManager& MergeAreaLayoutManager::operator=(const MergeAreaLayoutManager& other)
{
    if (this == &other)
        return *this;
    if (m_pages.size() < other.m_pages.size())
        m_pages.resize(other.m_pages.size());
    std::copy(other.m_pages.begin(), other.m_pages.end(), m_pages.begin());
    if (m_margins.size() < other.m_margins.size())
        m_margins.resize(other.m_margins.size());
    std::copy(other.m_margins.begin(), other.m_margins.end(), m_margins.begin());
    m_areaBox = other.m_areaBox;
    m_gap = other.m_gap;
    m_tiles = other.m_tiles;
    m_document = other.m_document;
    m_owner = other.m_owner;
    m_extendPage = other.m_extendPage;
    return *this;
}

void MergeAreaLayoutManager::SetPage(int index, const CRect& page, const CRect& margins)
{
    if (index < 0)
        return;
    const size_t i = static_cast<size_t>(index);
    if (m_pages.size() <= i)
        m_pages.resize(i + 1);
    if (m_margins.size() <= i)
        m_margins.resize(i + 1);
    m_pages[i] = page;
    m_margins[i] = margins;
}

int MergeAreaLayoutManager::GetIntersectingPageCount() const
{
    return static_cast<int>(
        std::count_if(m_pages.begin(), m_pages.end(), [this](const CRect& p) { return p.Intersects(m_areaBox); }));
}

int MergeAreaLayoutManager::GetFirstIntersectingPage() const
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i].Intersects(m_areaBox))
            return static_cast<int>(i);
    return -1;
}

CRect MergeAreaLayoutManager::GetIntersectingPagesBox() const
{
    CRect box;
    for (const CRect& p : m_pages)
        if (p.Intersects(m_areaBox))
            box.UnionRect(box, p);
    return box;
}

CRect MergeAreaLayoutManager::GetPageRegion() const
{
    const int touched = GetIntersectingPageCount();
    if (touched == 1) {
        const CRect& page = m_pages[static_cast<size_t>(GetFirstIntersectingPage())];
        return CRect(m_areaBox.left, m_areaBox.top, page.right, page.bottom);
    }
    if (touched == 2) {
        CRect margins;
        for (const CRect& m : m_margins)
            margins.UnionRect(margins, m);
        return CRect(m_areaBox.left, m_areaBox.top, margins.right, margins.bottom);
    }
    return CRect();
}

int MergeAreaLayoutManager::GetPageOfRecord(int record) const
{
    if (m_extendPage)
        return 0;
    const CSize tiles = AtLeastOneTile(m_tiles);
    return Clamp32(int64_t(record) / (int64_t(tiles.cx) * tiles.cy));
}

CSize MergeAreaLayoutManager::GetTileOffset(int record) const
{
    const CSize tiles = AtLeastOneTile(m_tiles);
    const int64_t perPage = int64_t(tiles.cx) * tiles.cy;
    const int64_t onPage = record % perPage;
    const int64_t row = (m_extendPage ? record : onPage) / tiles.cx;
    const int64_t column = onPage % tiles.cx;
    return CSize(Clamp32(column * (int64_t(m_areaBox.Width()) + m_gap.cx)),
                 Clamp32(row * (int64_t(m_areaBox.Height()) + m_gap.cy)));
}

CRect MergeAreaLayoutManager::FitAreaToTiles()
{
    const CRect region = GetPageRegion();
    // Off the pages there is nothing to fit to; the tile keeps its size.
    if (region.IsRectNull())
        return m_areaBox;
    const CSize tiles = AtLeastOneTile(m_tiles);
    const int64_t tileWidth = (int64_t(region.Width()) - int64_t(tiles.cx - 1) * m_gap.cx) / tiles.cx;
    const int64_t tileHeight = (int64_t(region.Height()) - int64_t(tiles.cy - 1) * m_gap.cy) / tiles.cy;
    if (tileWidth < m_areaBox.Width())
        m_areaBox.right = Clamp32(int64_t(m_areaBox.left) + tileWidth);
    if (tileHeight < m_areaBox.Height())
        m_areaBox.bottom = Clamp32(int64_t(m_areaBox.top) + tileHeight);
    return m_areaBox;
}

CSize MergeAreaLayoutManager::FitTileLayout()
{
    const CRect region = GetPageRegion();
    if (m_areaBox.Width() > 0)
        m_tiles.cx = TilesThatFit(region.Width(), m_areaBox.Width(), m_gap.cx);
    if (m_areaBox.Height() > 0)
        m_tiles.cy = TilesThatFit(region.Height(), m_areaBox.Height(), m_gap.cy);
    m_tiles = AtLeastOneTile(m_tiles);
    return m_tiles;
}

bool MergeAreaLayoutManager::SetTileLayout(int32_t across, int32_t down)
{
    if (across < 1 || down < 1)
        return false;
    const CSize oldTiles = m_tiles;
    const CRect oldBox = m_areaBox;
    m_tiles = CSize(across, down);
    const CRect box = FitAreaToTiles();
    if (box.Width() < 0 || box.Height() < 0) {
        m_tiles = oldTiles;
        m_areaBox = oldBox;
        return false;
    }
    return true;
}

CRect MergeAreaLayoutManager::ExtendPageArea(const CRect& pageArea, int records) const
{
    CRect area = pageArea;
    if (!m_extendPage)
        return area;
    const int64_t across = AtLeastOneTile(m_tiles).cx;
    const int64_t rows = (std::max<int64_t>(records, 0) + across - 1) / across;
    // With no records the first row still stands; the page never shrinks.
    const int64_t extraRows = std::max<int64_t>(rows - 1, 0);
    area.bottom = Clamp32(area.bottom + extraRows * (int64_t(m_areaBox.Height()) + m_gap.cy));
    return area;
}

CSize MergeAreaLayoutManager::GetPreviewTileCounts(int spreadPageCount, bool pagesStacked) const
{
    if (GetIntersectingPageCount() == 1 && spreadPageCount == 2)
        return pagesStacked ? CSize(m_tiles.cx, Clamp32(2 * int64_t(m_tiles.cy)))
                            : CSize(Clamp32(2 * int64_t(m_tiles.cx)), m_tiles.cy);
    return m_tiles;
}

bool MergeAreaLayoutManager::TilesFitOnPages() const
{
    const CSize tiles = AtLeastOneTile(m_tiles);
    CRect first = m_areaBox;
    const CSize firstOffset = GetTileOffset(0);
    first.OffsetRect(firstOffset.cx, firstOffset.cy);
    CRect last = m_areaBox;
    const CSize lastOffset = GetTileOffset(Clamp32(int64_t(tiles.cx) * tiles.cy - 1));
    last.OffsetRect(lastOffset.cx, lastOffset.cy);
    CRect tilesBox;
    tilesBox.UnionRect(first, last);
    CRect pages;
    for (const CRect& p : m_pages)
        pages.UnionRect(pages, p);
    CRect both;
    both.UnionRect(tilesBox, pages);
    return both == pages;
}

bool MergeAreaLayoutManager::IsEqual(const MergeAreaLayoutManager& other) const
{
    return m_pages == other.m_pages && m_margins == other.m_margins && m_areaBox == other.m_areaBox &&
           m_gap == other.m_gap && m_tiles == other.m_tiles && m_extendPage == other.m_extendPage;
}

void MergeAreaLayoutManager::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    std::vector<CRect> pages = m_pages;
    std::vector<CRect> margins = m_margins;
    CRect box = m_areaBox;
    CSize gap = m_gap;
    CSize tiles = m_tiles;
    bool extend = m_extendPage;
    SerializeRects(ar, pages);
    SerializeRects(ar, margins);
    OCFF::Serialize(ar, box);
    OCFF::Serialize(ar, gap.cx);
    OCFF::Serialize(ar, gap.cy);
    OCFF::Serialize(ar, tiles.cx);
    OCFF::Serialize(ar, tiles.cy);
    if (schema >= 2)
        OCFF::Serialize(ar, extend);
    m_document = ar.GetDocument();
    if (ar.IsStoring())
        return;
    // Taken only once the whole record has read.
    m_pages = std::move(pages);
    m_margins = std::move(margins);
    m_areaBox = box;
    m_gap = gap;
    m_tiles = AtLeastOneTile(tiles);
    m_extendPage = schema >= 2 && extend;
}

bool MergeAreaLayoutManager::GetProperties(IClassProperty* node) const
{
    WriteRects(node, L"Pages", m_pages);
    WriteRects(node, L"Margins", m_margins);
    WriteRectProperty(node, L"SpreadBBox", m_areaBox, CRect());
    WritePointProperty(node, L"Gap", CPoint(m_gap.cx, m_gap.cy), CPoint(0, 0));
    WritePointProperty(node, L"TileLayout", CPoint(m_tiles.cx, m_tiles.cy), CPoint(1, 1));
    PropWriteBool(node, L"ExtendPage", m_extendPage, false);
    return true;
}

bool MergeAreaLayoutManager::SetProperties(IClassProperty* node)
{
    ReadRects(node, L"Pages", m_pages);
    ReadRects(node, L"Margins", m_margins);
    ReadRectProperty(node, L"SpreadBBox", m_areaBox, CRect());
    CPoint gap(m_gap.cx, m_gap.cy);
    ReadPointProperty(node, L"Gap", gap, CPoint(0, 0));
    m_gap = CSize(gap.x, gap.y);
    CPoint tiles(m_tiles.cx, m_tiles.cy);
    ReadPointProperty(node, L"TileLayout", tiles, CPoint(1, 1));
    m_tiles = AtLeastOneTile(CSize(tiles.x, tiles.y));
    PropReadBool(node, L"ExtendPage", m_extendPage, false);
    m_document = BagDocument(node);
    return true;
}
