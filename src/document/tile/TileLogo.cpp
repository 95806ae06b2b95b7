#include "document/tile/TileLogo.h"

#include "document/DocModel.h"
#include "document/GuidePositions.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/SpreadPainter.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/LogoObject.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

#include <algorithm>

using namespace OrvelGDI;

namespace {
CRect Union(const CRect& a, const CRect& b)
{
    CRect u;
    u.UnionRect(a, b);
    return u;
}
} // namespace

TileLogo::TileLogo(TileEngine& engine)
    : TileModel(engine), m_canvasFixed(GetAppSettingBool(L"Logo Canvas Fixed", false))
{
    if (const DocModel* model = GetDocModel())
        m_layout.Assign(model->GetLayout());
    m_layout.SetCentreGuides(true);
    // The document's own default for logos wins when it has one.
    const CObject* stored = nullptr;
    if (KendrelDoc* document = GetDocument(); document && document->GetDocSettings().GetConst(L"DefaultLogoLayout", stored))
        if (const auto* layout = dynamic_cast<const Layout*>(stored))
            m_layout.Assign(*layout);
}

TileLogo::~TileLogo() = default;

Spread* TileLogo::GetLogoSpread() const
{
    KendrelDoc* document = GetDocument();
    return document ? document->GetTypedSpread(KendrelDoc::TYPED_LOGO, true) : nullptr;
}

Spread* TileLogo::GetSpreadAt(int) const
{
    return GetLogoSpread();
}

int TileLogo::IndexOfSpread(const Spread* spread) const
{
    return spread && spread == GetLogoSpread() ? 0 : -1;
}

Page* TileLogo::CanvasPage() const
{
    Spread* spread = GetLogoSpread();
    return spread && spread->GetPageCount() > 0 ? spread->GetPage(0) : nullptr;
}

CRect TileLogo::SelectionBounds() const
{
    CRect bounds;
    bool first = true;
    if (m_selection)
        for (int i = 0; i < m_selection->GetCount(); ++i)
            if (DrawObject* object = m_selection->GetObjectAt(i)) {
                const CRect b = object->GetSpreadBounds();
                bounds = first ? b : Union(bounds, b);
                first = false;
            }
    return bounds;
}

CRect TileLogo::GetExtent()
{
    if (!m_selection)
        return CRect(0, 0, kInch, kInch);
    CRect r = SelectionBounds();
    const int32_t grow = 2 * std::max(r.Width(), r.Height());
    r.InflateRect(grow, grow);
    return r;
}

CRect TileLogo::GetCurrentSpreadBounds()
{
    return m_selection ? SelectionBounds() : CRect(0, 0, kInch, kInch);
}

CRect TileLogo::GetLogoSpreadRect() const
{
    Spread* spread = GetLogoSpread();
    return spread ? spread->GetPagesRect() : CRect();
}

LogoObject* TileLogo::GetLogoObject() const
{
    return m_selection ? dynamic_cast<LogoObject*>(m_selection->GetSingleObject()) : nullptr;
}

DrawObject* TileLogo::FindHostForObject(DrawObject* object)
{
    if (!m_selection)
        return nullptr;
    if (m_selection->GetCount() == 1)
        if (auto* group = dynamic_cast<GroupObject*>(m_selection->GetSingleObject()); group && group != object)
            return group;
    return m_selection->GetFirstParent();
}

void TileLogo::Invalidate(const CRect& area) const
{
    if (ITileView* view = m_engine.GetView())
        view->InvalidateArea(area);
}

CRect TileLogo::DesignArea() const
{
    CRect area = GetLogoSpreadRect();
    const CRect& m = m_layout.GetMargins();
    return CRect(area.left + m.left, area.top + m.top, area.right - m.right, area.bottom - m.bottom);
}

void TileLogo::SetSelection(const Selection* selection)
{
    if (!selection) {
        m_selection.reset();
        return;
    }
    m_selection = std::make_unique<Selection>(*selection);
    Spread* spread = GetLogoSpread();
    if (!spread)
        return;
    if (spread->GetPageCount() == 0)
        spread->InsertPage(std::make_unique<Page>(), nullptr);
    const CRect b = SelectionBounds();
    const CRect& m = m_layout.GetMargins();
    spread->GetPage(0)->SetRect(CRect(b.left - m.left, b.top - m.top, b.right + m.right, b.bottom + m.bottom), false);
    ApplyCanvasLayout(m_layout);
    if (LogoObject* logo = GetLogoObject()) {
        logo->GetGuides().ClearAndRestore(*spread);
        ApplyCanvasLayout(logo->GetLayout());
        if (const CColour* colour = logo->GetCanvasColour())
            m_canvasColour = colour->Clone();
    }
}

void TileLogo::AddToSelection(DrawObject* object)
{
    if (m_selection && object)
        m_selection->Add(object);
}

void TileLogo::SetCanvasColour(const CColour* colour)
{
    m_canvasColour = colour ? colour->Clone() : nullptr;
    Invalidate(GetLogoSpreadRect());
}

void TileLogo::ApplyCanvasLayout(const Layout& layout)
{
    if (Page* page = CanvasPage()) {
        const CRect area = DesignArea();
        const CRect& m = layout.GetMargins();
        page->SetRect(CRect(area.left - m.left, area.top - m.top, area.right + m.right, area.bottom + m.bottom),
                      false);
        page->ForwardToLayout(layout);
    }
    // Without a canvas yet the layout waits for the first selection.
    m_layout.Assign(layout);
}

void TileLogo::SetCanvas(const CRect& rect)
{
    const CRect old = GetLogoSpreadRect();
    const CRect& m = m_layout.GetMargins();
    // The old outline and margin lines, each edge a thin strip.
    const CRect inner(old.left + m.left, old.top + m.top, old.right - m.right, old.bottom - m.bottom);
    for (const CRect& r : {old, inner}) {
        Invalidate(CRect(r.left - 1, r.top - 1, r.right + 1, r.top + 1));
        Invalidate(CRect(r.left - 1, r.bottom - 1, r.right + 1, r.bottom + 1));
        Invalidate(CRect(r.left - 1, r.top - 1, r.left + 1, r.bottom + 1));
        Invalidate(CRect(r.right - 1, r.top - 1, r.right + 1, r.bottom + 1));
    }
    // The bands between the old and the new canvas on each side.
    const CRect both = Union(old, rect);
    Invalidate(CRect(both.left, both.top, std::max(old.left, rect.left), both.bottom));
    Invalidate(CRect(std::min(old.right, rect.right), both.top, both.right, both.bottom));
    Invalidate(CRect(both.left, both.top, both.right, std::max(old.top, rect.top)));
    Invalidate(CRect(both.left, std::min(old.bottom, rect.bottom), both.right, both.bottom));
    if (Page* page = CanvasPage())
        page->SetRect(rect, false);
}

void TileLogo::FitCanvas(const CRect* extra, bool forced)
{
    if ((m_canvasFixed && !forced) || !m_selection || !CanvasPage())
        return;
    CRect b = SelectionBounds();
    if (extra)
        b = Union(b, *extra);
    const CRect area = DesignArea();
    const CPoint c((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    const int32_t dx = std::max(b.right - c.x, c.x - b.left);
    const int32_t dy = std::max(c.y - b.top, b.bottom - c.y);
    const CRect& m = m_layout.GetMargins();
    SetCanvas(CRect(c.x - m.left - dx, c.y - m.top - dy, c.x + m.right + dx, c.y + m.bottom + dy));
}

void TileLogo::FitCanvasToSelection()
{
    if (!m_selection || !CanvasPage())
        return;
    CRect b = SelectionBounds();
    b.InflateRect(kInch, kInch);
    SetCanvas(b);
}

void TileLogo::Draw(CRenderContext& rc)
{
    Spread* spread = GetLogoSpread();
    if (!spread)
        return;
    const CRect canvas = GetLogoSpreadRect();
    const int32_t shadow = static_cast<int32_t>(3 * rc.OneLogicalPixel());
    m_shadowOffset = CRect(0, 0, shadow, shadow);
    rc.PushPen(CGDIPen(CRGBColour(0), 0));
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
    rc.Rectangle(canvas.left + shadow, canvas.top + shadow, canvas.right + shadow, canvas.bottom + shadow);
    rc.PopBrush();
    if (m_canvasColour)
        rc.PushBrush(CGDIBrush(CFillSolid(*m_canvasColour)));
    else
        rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0xFFFFFF))));
    rc.Rectangle(canvas.left, canvas.top, canvas.right, canvas.bottom);
    rc.PopBrush();
    rc.PopPen();
    const bool guides = m_engine.GuidesVisible();
    const bool toBack = m_engine.GuidesToBack();
    if (guides && toBack)
        SpreadPainter::DrawGuides(rc, *spread);
    if (m_selection)
        for (int i = 0; i < m_selection->GetCount(); ++i) {
            DrawObject* object = m_selection->GetObjectAt(i);
            // An empty logo group shows nothing on the canvas.
            if (!object || (dynamic_cast<LogoObject*>(object) && !object->GetFirstChild()))
                continue;
            object->Render(rc);
        }
    spread->Render(rc);
    if (guides && !toBack)
        SpreadPainter::DrawGuides(rc, *spread);
}

void TileLogo::OnUpdate(int hint, CObject* object)
{
    const auto* hinted = dynamic_cast<const Selection*>(object);
    switch (hint) {
    case kHintSelected:
    case kHintObjectsAdded:
        if (m_selection && hinted)
            for (int i = 0; i < hinted->GetCount(); ++i) {
                DrawObject* o = hinted->GetObjectAt(i);
                bool held = false;
                for (int j = 0; j < m_selection->GetCount() && !held; ++j)
                    for (Tree* t = o; t && !held; t = t->GetParent())
                        held = t == m_selection->GetObjectAt(j);
                if (!held)
                    m_selection->Add(o);
            }
        break;
    case kHintDeselected:
        if (m_selection && hinted)
            for (int i = 0; i < hinted->GetCount(); ++i)
                m_selection->Remove(hinted->GetObjectAt(i));
        break;
    case kHintObjectsChanged:
    case kHintObjectsAltered:
    case kHintCanvasRefit:
        FitCanvas(nullptr);
        break;
    case kHintLayoutChanged:
    case kHintLayoutApplied:
        if (LogoObject* logo = GetLogoObject()) {
            CRect before = GetLogoSpreadRect();
            ApplyCanvasLayout(logo->GetLayout());
            CRect after = GetLogoSpreadRect();
            before.right += m_shadowOffset.Width();
            before.bottom += m_shadowOffset.Height();
            after.right += m_shadowOffset.Width();
            after.bottom += m_shadowOffset.Height();
            Invalidate(Union(before, after));
        }
        break;
    default:
        break;
    }
    TileModel::OnUpdate(hint, object);
}

bool TileLogo::HitTestPoint(std::vector<DrawObject*>& hits, CPoint point, int32_t tolerance)
{
    LogoObject* logo = GetLogoObject();
    if (!logo)
        return false;
    const CPoint local = logo->GetTotalTransform().GetInverse().Applied(point);
    if (logo->HitTest(local.x, local.y, tolerance, false))
        hits.push_back(logo);
    return !hits.empty();
}

bool TileLogo::HitTestRect(std::vector<DrawObject*>& hits, const CRect& rect)
{
    LogoObject* logo = GetLogoObject();
    if (!logo)
        return false;
    const CRect bounds = logo->GetSpreadBounds();
    if (rect.PtInRect(bounds.TopLeft()) && bounds.right <= rect.right && bounds.bottom <= rect.bottom)
        hits.push_back(logo);
    return !hits.empty();
}
