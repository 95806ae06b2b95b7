#pragma once
// How a repeating area is tiled on its page: the area's box is the tile, the
// tiles run from the area's top-left corner to the page's far edges (or the
// far margin edges of a two-page spread), with a gap between neighbours, and
// are filled row by row. Also the model that the tiling dialog edits on a
// copy.
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"
#include "platform/kernel/IPropHandler.h"

#include <vector>

class DrawObject;

class MergeAreaLayoutManager : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(MergeAreaLayoutManager)

public:
    static constexpr int kSchema = 2;

    MergeAreaLayoutManager() = default;
    MergeAreaLayoutManager(CObject* document, DrawObject* owner) : m_document(document), m_owner(owner) {}
    MergeAreaLayoutManager(const MergeAreaLayoutManager&) = default;
    // Entries of this manager beyond the other's page count are kept.
    MergeAreaLayoutManager& operator=(const MergeAreaLayoutManager& other);

    CObject* GetDocument() const { return m_document; }
    void SetDocument(CObject* document) { m_document = document; }
    DrawObject* GetOwner() const { return m_owner; }
    void SetOwner(DrawObject* owner) { m_owner = owner; }

    CSize GetTileLayout() const { return m_tiles; }
    int32_t GetGapX() const { return m_gap.cx; }
    int32_t GetGapY() const { return m_gap.cy; }
    void SetGapX(int32_t x) { m_gap.cx = x; }
    void SetGapY(int32_t y) { m_gap.cy = y; }
    bool GetExtendPage() const { return m_extendPage; }
    void SetExtendPage(bool extend) { m_extendPage = extend; }
    const CRect& GetAreaBox() const { return m_areaBox; }
    void SetAreaBox(const CRect& box) { m_areaBox = box; }
    const std::vector<CRect>& GetPages() const { return m_pages; }
    const std::vector<CRect>& GetMargins() const { return m_margins; }

    // Stores page `index` and its margin rectangle, growing the lists.
    void SetPage(int index, const CRect& page, const CRect& margins);
    int GetIntersectingPageCount() const;
    // -1 when the area touches no page.
    int GetFirstIntersectingPage() const;
    // Empty when the area touches no page.
    CRect GetIntersectingPagesBox() const;

    int GetPageOfRecord(int record) const;
    // Where tile `record` sits relative to the area box.
    CSize GetTileOffset(int record) const;
    // Shrinks the area box so that the tile counts fit the page region; the
    // box never grows.
    CRect FitAreaToTiles();
    // As many tiles as fit in the page region, at least one each way.
    CSize FitTileLayout();
    // Takes the counts when the tiles still have a size; false (and nothing
    // changed) for counts below one or tiles narrower or lower than nothing.
    bool SetTileLayout(int32_t across, int32_t down);
    // The spread's page area grown so that every row of `records` fits below
    // the first when the page is extended.
    CRect ExtendPageArea(const CRect& pageArea, int records) const;
    // The counts the preview draws; on a two-page spread whose area touches
    // one page they double, downward when the pages are stacked.
    CSize GetPreviewTileCounts(int spreadPageCount, bool pagesStacked) const;
    // Whether the first and last tile lie within the pages.
    bool TilesFitOnPages() const;
    bool IsEqual(const MergeAreaLayoutManager& other) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    CRect GetPageRegion() const;

    CObject* m_document = nullptr;
    DrawObject* m_owner = nullptr;
    std::vector<CRect> m_pages;
    std::vector<CRect> m_margins;
    CRect m_areaBox;
    CSize m_gap;
    CSize m_tiles{1, 1};
    bool m_extendPage = false;
};
