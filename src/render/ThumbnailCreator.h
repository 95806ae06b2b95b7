#pragma once
// Draws pages of documents into bitmaps: one page as a thumbnail (the
// document's stored previews, batch previews), or several pages of possibly
// different documents placed, scaled and turned in one picture, each on
// white paper with a frame (stock layout previews). Both draw larger than
// asked and resample down once, so edges come out smooth.
#include "platform/kernel/CRefCount.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OrvelGDI {
class CLtBitmap;
class CRenderContext;
} // namespace OrvelGDI
class KendrelDoc;
class Spread;

class ThumbnailCreator {
public:
    // One page of a montage. Scale is the page's size as a fraction of the
    // size that fits the whole paper into the picture; x and y are the
    // fractions of the picture's width and height where the page's top-left
    // corner goes; rotation turns the page about that corner, in degrees.
    struct Item {
        KendrelDoc* document = nullptr; // not owned
        int pageIndex = 0;
        double scale = 1;
        double x = 0;
        double y = 0;
        double rotation = 0;
    };

    // Thumbnails are drawn at twice their size, montages at four times.
    static constexpr int kPageSupersample = 2;
    static constexpr int kMontageSupersample = 4;
    // What bleed adds round the page: 1/8 inch.
    static constexpr int32_t kBleed = 9000;
    static constexpr double kDpi = 96;
    // The preview a saved document keeps: its first page, 400 pixels on
    // the longer side, as JPEG of quality 40.
    static constexpr int kStoredPreviewSize = 400;
    static constexpr int kStoredPreviewQuality = 40;

    // The document is not owned; none for a montage.
    explicit ThumbnailCreator(KendrelDoc* document = nullptr);

    // The page a thumbnail of page -1 shows (a view's current page).
    void SetCurrentPage(int pageIndex) { m_currentPage = pageIndex; }
    void AddItem(const Item& item) { m_items.push_back(item); }
    void AddPage(KendrelDoc* document, int pageIndex, double scale, double x, double y, double rotation);
    const std::vector<Item>& GetItems() const { return m_items; }

    // The page (-1: the current page) with the longer side of its area
    // `size` pixels; with backgrounds, the page's web background under it;
    // with bleed, 1/8 inch more on every side. Null for a page out of range
    // or a size that cannot be drawn.
    Kernel::CPtr<OrvelGDI::CLtBitmap> RenderPage(int size, bool backgrounds, bool bleed, int pageIndex);
    // The items in order on a transparent picture; frames lineWidth pixels
    // wide in the colour (0xRRGGBB). Null for an impossible size.
    Kernel::CPtr<OrvelGDI::CLtBitmap> RenderMontage(int width, int height, int lineWidth, uint32_t lineColour);

    // The stored preview's JPEG bytes; empty when the document has no page
    // to draw or the picture cannot be encoded. Needs no view.
    static std::string StoredPreviewJpeg(KendrelDoc& document);

private:
    // The page's web background over its rectangle: its own, its master's,
    // or the site's, as the background says.
    static void DrawPageBackground(OrvelGDI::CRenderContext& rc, KendrelDoc& document, Spread& spread);
    static Spread* FindSpread(KendrelDoc* document, int pageIndex);
    static Kernel::CPtr<OrvelGDI::CLtBitmap> Shrink(const OrvelGDI::CLtBitmap& drawn, int width, int height);

    KendrelDoc* m_document;
    int m_currentPage = 0;
    std::vector<Item> m_items;
};
