#include "render/ThumbnailCreator.h"

#include "document/DocModel.h"
#include "document/MasterPageDraw.h"
#include "document/Spread.h"
#include "document/background/WebBackgroundDraw.h"
#include "document/core/KendrelDoc.h"
#include "document/records/DocColours.h"
#include "document/records/WebBackgroundInfo.h"
#include "attributes/WebPageProperties.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureCodecs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

using OrvelGDI::CLtBitmap;

namespace {

// Page thumbnails and montages draw as the print output does: the layers
// that print, with their masters.
constexpr int kPrintDrawMode = 2;

const WebBackgroundInfo* OwnBackground(const Spread* spread)
{
    return spread ? dynamic_cast<const WebBackgroundInfo*>(spread->GetWebPageProperties().GetBackground()) : nullptr;
}

// A colour given as 0xRRGGBB, in the byte order the graphics library keeps.
OrvelGDI::CRGBColour ColourOf(uint32_t rgb)
{
    return OrvelGDI::CRGBColour(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

} // namespace

ThumbnailCreator::ThumbnailCreator(KendrelDoc* document) : m_document(document) {}

void ThumbnailCreator::AddPage(KendrelDoc* document, int pageIndex, double scale, double x, double y, double rotation)
{
    AddItem(Item{document, pageIndex, scale, x, y, rotation});
}

Spread* ThumbnailCreator::FindSpread(KendrelDoc* document, int pageIndex)
{
    if (!document || pageIndex < 0 || pageIndex >= document->GetSpreadCount())
        return nullptr;
    return document->GetSpread(pageIndex);
}

void ThumbnailCreator::DrawPageBackground(OrvelGDI::CRenderContext& rc, KendrelDoc& document, Spread& spread)
{
    const WebBackgroundInfo* background = OwnBackground(&spread);
    if (background && background->GetBackgroundType() == WebBackgroundInfo::kMaster) {
        const WebBackgroundInfo* master = OwnBackground(spread.GetFirstPageMaster());
        background = master && master->GetBackgroundType() == WebBackgroundInfo::kOwn ? master : nullptr;
    } else if (background && background->GetBackgroundType() != WebBackgroundInfo::kOwn) {
        background = nullptr;
    }
    if (!background)
        if (const auto* colours = dynamic_cast<const DocColours*>(document.GetKeyedObject(L"DocColours")))
            background = colours->GetBackgroundInfo();
    for (int p = 0; p < spread.GetPageCount(); ++p)
        DrawPageColour(rc, spread.GetPageRect(p), nullptr, background);
}

Kernel::CPtr<CLtBitmap> ThumbnailCreator::Shrink(const CLtBitmap& drawn, int width, int height)
{
    std::unique_ptr<CLtBitmap> small = drawn.CreateResizedClone(width, height, OrvelGDI::ResampleMethod::kBilinear);
    if (!small)
        return nullptr;
    small->SetResolution(kDpi, kDpi);
    return Kernel::CPtr<CLtBitmap>(small.release());
}

Kernel::CPtr<CLtBitmap> ThumbnailCreator::RenderPage(int size, bool backgrounds, bool bleed, int pageIndex)
{
    Spread* spread = FindSpread(m_document, pageIndex == -1 ? m_currentPage : pageIndex);
    if (!spread || size <= 0)
        return nullptr;
    spread->UpdateStories();
    CRect area = spread->GetPagesRect();
    if (bleed)
        area.InflateRect(kBleed, kBleed);
    if (area.IsRectEmpty())
        return nullptr;
    // The longer side becomes twice the size, the other in proportion.
    const int longSide = kPageSupersample * size;
    const bool wide = area.Width() >= area.Height();
    const int64_t shortSide =
        std::max<int64_t>(1, int64_t(longSide) * (wide ? area.Height() : area.Width()) / (wide ? area.Width() : area.Height()));
    const int width = wide ? longSide : int(shortSide), height = wide ? int(shortSide) : longSide;
    CLtBitmap drawn;
    if (!drawn.Create(width, height, 32, CLtBitmap::kOrderBGR))
        return nullptr;
    try {
        OrvelGDI::CAlphaBitmapRC rc(drawn);
        rc.SetDrawMode(kPrintDrawMode);
        rc.SetViewTransform(O2DLtTranslate(-area.left, -area.top) * O2DLtScale(double(width) / area.Width()));
        if (backgrounds)
            DrawPageBackground(rc, *m_document, *spread);
        const CRect pages = spread->GetPagesRect();
        rc.PushClipRect(pages.left, pages.top, pages.right, pages.bottom);
        MasterPageDraw::DrawMasterLayers(rc, m_document, *spread, nullptr);
        rc.PopClipArea();
        rc.Flush();
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
    const int outW = std::max(1, width / kPageSupersample), outH = std::max(1, height / kPageSupersample);
    return Shrink(drawn, outW, outH);
}

Kernel::CPtr<CLtBitmap> ThumbnailCreator::RenderMontage(int width, int height, int lineWidth, uint32_t lineColour)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    const int w = width * kMontageSupersample, h = height * kMontageSupersample;
    CLtBitmap drawn;
    if (!drawn.Create(w, h, 32, CLtBitmap::kOrderBGR))
        return nullptr;
    try {
        OrvelGDI::CAlphaBitmapRC rc(drawn);
        rc.SetDrawMode(kPrintDrawMode);
        for (const Item& item : m_items) {
            Spread* spread = FindSpread(item.document, item.pageIndex);
            const auto* model = item.document ? dynamic_cast<const DocModel*>(item.document->GetDocModel()) : nullptr;
            if (!spread || !model)
                continue;
            CSize paperSize;
            model->GetPageSize(paperSize);
            if (model->IsLandscape() && paperSize.cx < paperSize.cy)
                std::swap(paperSize.cx, paperSize.cy);
            if (paperSize.cx <= 0 || paperSize.cy <= 0)
                continue;
            spread->UpdateStories();
            // The paper fitted into the picture at its top-left corner, then
            // shrunk by the item's scale.
            const double fit = std::min(double(w) / paperSize.cx, double(h) / paperSize.cy) * item.scale;
            // Frames are lineWidth pixels once shrunk: four device pixels per
            // pixel, in document units, whole and at least one.
            const double penWidth = std::max(1.0, std::trunc(kMontageSupersample * lineWidth / fit));
            for (int p = 0; p < spread->GetPageCount(); ++p) {
                const CRect page = spread->GetPageRect(p);
                O2DLtGeneral place{O2DLtTranslate(-page.left, -page.top)};
                place.Combine(O2DLtRotate(item.rotation * std::numbers::pi / 180));
                place.Combine(O2DLtScale(fit));
                place.Combine(O2DLtTranslate(item.x * w, item.y * h));
                // The view maps page units; the world moves this page onto the origin.
                rc.SetViewTransform(O2DLtScale(1.0));
                rc.PushWorldTransform(place);
                rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0xFFFFFF))));
                rc.PushPen(OrvelGDI::CGDIPen::CreateSolidPen(ColourOf(lineColour), penWidth));
                rc.Rectangle(page.left, page.top, page.right, page.bottom);
                rc.PopPen();
                rc.PopBrush();
                rc.PushClipRect(page.left, page.top, page.right, page.bottom);
                DrawPageBackground(rc, *item.document, *spread);
                MasterPageDraw::DrawMasterLayers(rc, item.document, *spread, &page);
                rc.PopClipArea();
                rc.PopWorldTransform();
            }
        }
        rc.Flush();
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
    return Shrink(drawn, width, height);
}

std::string ThumbnailCreator::StoredPreviewJpeg(KendrelDoc& document)
{
    ThumbnailCreator creator(&document);
    Kernel::CPtr<CLtBitmap> picture = creator.RenderPage(kStoredPreviewSize, true, false, 0);
    if (!picture)
        return {};
    OrvelGDI::PictureWriteOptions options;
    options.quality = kStoredPreviewQuality;
    try {
        return OrvelGDI::PictureCodecs::Write(*picture, OrvelGDI::PictureFormat::kJPEG, options);
    } catch (const std::exception&) {
        return {};
    }
}
