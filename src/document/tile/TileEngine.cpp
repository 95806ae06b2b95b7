#include "document/tile/TileEngine.h"

#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileLayout.h"
#include "document/tile/TileSingle.h"
#include "document/tile/TileSingleMaster.h"
#include "document/tile/TileTiled.h"
#include "document/core/AppSettingsSource.h"
#include "document/tile/TileLogo.h"
#include "document/tile/TilePrinter.h"
#include "objects/DrawObject.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

#include <algorithm>
#include <cmath>

TileEngine::TileEngine(KendrelDoc* document, ITileView* view)
    : m_document(document), m_view(view)
{
}

TileEngine::~TileEngine() = default;

VT_BEGIN_MESSAGE_MAP(TileEngine, CCmdTarget)
    VT_ON_COMMAND_RANGE(TileEngine::kCmdNormalPage, TileEngine::kCmdNormalPage, OnViewMode)
    VT_ON_COMMAND_RANGE(TileEngine::kCmdMultiPage, TileEngine::kCmdMultiPage, OnViewMode)
    VT_ON_COMMAND_RANGE(TileEngine::kCmdTiledView, TileEngine::kCmdTiledView, OnViewMode)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdNormalPage, OnUpdateViewMode)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdMultiPage, OnUpdateViewMode)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdTiledView, OnUpdateViewMode)
    VT_ON_COMMAND(TileEngine::kCmdMasterPage, OnMasterPage)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdMasterPage, OnUpdateMasterPage)
    VT_ON_COMMAND(TileEngine::kCmdFirstPage, OnFirstPage)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdFirstPage, OnUpdateFirstPage)
    VT_ON_COMMAND(TileEngine::kCmdHomePage, OnHomePage)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdHomePage, OnUpdateHomePage)
    VT_ON_COMMAND(TileEngine::kCmdLastPage, OnLastPage)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdLastPage, OnUpdateLastPage)
    VT_ON_COMMAND_RANGE(TileEngine::kCmdNextPage, TileEngine::kCmdNextPage, OnNoAction)
    VT_ON_COMMAND_RANGE(TileEngine::kCmdPreviousPage, TileEngine::kCmdPreviousPage, OnNoAction)
    VT_ON_COMMAND_RANGE(TileEngine::kCmdStatusStepA, TileEngine::kCmdStatusStepA, OnNoAction)
    VT_ON_COMMAND_RANGE(TileEngine::kCmdStatusStepB, TileEngine::kCmdStatusStepB, OnNoAction)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdNextPage, OnUpdateNextPage)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdPreviousPage, OnUpdatePreviousPage)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdStatusStepA, OnUpdateStatusStep)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdStatusStepB, OnUpdateStatusStep)
    VT_ON_COMMAND_RANGE(TileEngine::kCmdStatusEndA, TileEngine::kCmdStatusEndA, OnStatusEnd)
    VT_ON_COMMAND_RANGE(TileEngine::kCmdStatusEndB, TileEngine::kCmdStatusEndB, OnStatusEnd)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdStatusEndA, OnUpdateStatusEnd)
    VT_ON_UPDATE_COMMAND_UI(TileEngine::kCmdStatusEndB, OnUpdateStatusEnd)
VT_END_MESSAGE_MAP()

std::unique_ptr<TileModel> TileEngine::MakeModel(int mode)
{
    switch (mode) {
    case kModeSingle:
        return std::make_unique<TileSingle>(*this);
    case kModeMultiPage:
        return std::make_unique<TileLayout>(*this);
    case kModeMasters:
        return std::make_unique<TileSingleMaster>(*this);
    case kModeTiled:
        return std::make_unique<TileTiled>(*this);
    case kModePrintPreview:
        return std::make_unique<TilePrinter>(*this);
    case kModeLogo:
        return std::make_unique<TileLogo>(*this);
    default:
        return nullptr; // the studio models belong to the studios
    }
}

void TileEngine::Init()
{
    if (m_model)
        return;
    m_mode = m_savedMode = kModeNone;
    m_current = m_savedIndex = 0;
    SetViewMode(kModeSingle, 0);
}

void TileEngine::SetViewMode(int mode, int spreadIndex)
{
    if (mode == -1)
        mode = m_savedMode;
    if (mode == m_mode || mode == kModeNone)
        return;
    std::unique_ptr<TileModel> model = MakeModel(mode);
    if (!model)
        return;
    if (IsPageMode(m_mode) && mode == kModeMasters) {
        m_savedMode = m_mode;
        m_savedIndex = m_current;
    }
    m_model.reset();
    m_current = -1;
    m_model = std::move(model);
    m_mode = mode;
    if (mode == kModePrintPreview)
        m_current = -1;
    m_model->SetViewScale(m_scaleX, m_scaleY);
    if (spreadIndex >= 0)
        SetCurrentPage(spreadIndex);
}

void TileEngine::SetCurrentPage(int index)
{
    if (!m_model)
        return;
    const int count = m_model->GetSpreadCount();
    if (index >= count)
        index = count - 1;
    if (index < 0 || index == m_current)
        return;
    if (m_current >= 0)
        m_model->OnLeaveSpread();
    m_current = index;
    if (m_document)
        m_document->OnHint(kHintCurrentPage, nullptr);
    m_model->OnEnterSpread();
}

void TileEngine::ResetView()
{
    m_current = -1;
    m_savedIndex = 0;
    SetViewMode(kModeSingle, -1);
    if (m_model) {
        m_model->Reset();
        SetCurrentPage(0);
    }
}

void TileEngine::RefreshView()
{
    if (m_view)
        m_view->RefreshView();
    if (m_document)
        m_document->OnHint(kHintRefreshed, nullptr);
}

void TileEngine::OnUpdate(int hint, CObject* object)
{
    if (!m_model)
        return;
    if (hint == kHintPagesAdded) {
        m_model->OnPagesAdded();
        m_savedIndex = 0;
    } else if (hint == kHintPagesRemoved) {
        if (m_model->GetSpreadCount() > 0) {
            const int old = m_current;
            m_current = -1;
            m_savedIndex = 0;
            if (old < m_model->GetSpreadCount()) {
                SetCurrentPage(old);
                RefreshView();
            } else if (m_mode == kModeMasters && m_document && m_document->GetMasterSpreadCount() == 0) {
                SetViewMode(kModeSingle, 0);
            } else {
                m_model->OnPagesRemoved();
            }
        } else if (m_mode == kModeMasters) {
            SetViewMode(kModeSingle, 0);
        }
    }
    if (m_model)
        m_model->OnUpdate(hint, object);
}

void TileEngine::DrawSpreads(OrvelGDI::CRenderContext& rc)
{
    if (m_model)
        m_model->Draw(rc);
}

void TileEngine::DrawBackground(OrvelGDI::CRenderContext& rc)
{
    if (!m_model || !m_model->DrawPasteboardBackground(rc))
        DrawPasteboard(rc);
}

void TileEngine::DrawPasteboard(OrvelGDI::CRenderContext& rc)
{
    if (m_model && m_model->OverridesPasteboard())
        return;
    CRect area(0, 0, 1, 1);
    if (m_model)
        area.UnionRect(area, m_model->GetExtent());
    if (m_view)
        area.UnionRect(area, m_view->GetViewRect());
    const Spread* current = GetCurrentSpread();
    const bool master = current && current->IsMasterSpread();
    const uint32_t top = GetPasteboardTopColour(master);
    const uint32_t bottom = GetPasteboardBottomColour(master);
    // Bands of one colour each; the colour depends on the height alone, so
    // partial repaints meet without a seam.
    constexpr int kBands = 128;
    const int bands = top == bottom ? 1 : kBands;
    for (int i = 0; i < bands; ++i) {
        const int32_t y0 = area.top + static_cast<int32_t>(static_cast<int64_t>(area.Height()) * i / bands);
        const int32_t y1 = area.top + static_cast<int32_t>(static_cast<int64_t>(area.Height()) * (i + 1) / bands);
        const uint32_t rgb = InterpolateColour(top, bottom, area.top, area.bottom, (y0 + y1) / 2);
        // The brush takes the colour as the system stores it, blue first.
        const uint32_t bgr = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
        rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(bgr)));
        rc.Rectangle(area.left, y0, area.right, y1);
        rc.PopBrush();
    }
}

Spread* TileEngine::GetCurrentSpread() const
{
    if (!m_model || m_current < 0 || m_current >= m_model->GetSpreadCount())
        return nullptr;
    return m_model->GetSpread(m_current);
}

Spread* TileEngine::GetSpreadAtPoint(CPoint point) const
{
    const int index = m_model ? m_model->GetSpreadIndexAtPoint(point) : -1;
    if (index >= 0)
        return m_model->GetSpread(index);
    return m_document ? m_document->GetModeSpread() : nullptr;
}

Spread* TileEngine::GetSpreadInRect(const CRect& rect) const
{
    const int index = m_model ? m_model->GetSpreadIndexInRect(rect) : -1;
    if (index >= 0)
        return m_model->GetSpread(index);
    return m_document ? m_document->GetModeSpread() : nullptr;
}

bool TileEngine::IsOnPasteboard(CPoint point) const
{
    return !m_model || m_model->GetSpreadIndexAtPoint(point) == -1;
}

int TileEngine::GetPageNumberAtPoint(CPoint point) const
{
    return m_model ? m_model->GetPageNumberAtPoint(point) : -1;
}

int32_t TileEngine::PointTolerance(int32_t tolerance) const
{
    if (tolerance >= 0)
        return tolerance;
    // 96 pixels to the inch at zoom 1.
    constexpr int64_t kUnitsPerPixel = 72000 / 96;
    const int64_t num = std::max(m_scaleX.numerator, 1);
    return static_cast<int32_t>(4 * kUnitsPerPixel * std::max(m_scaleX.denominator, 1) / num);
}

bool TileEngine::HitTestPoint(std::vector<DrawObject*>& hits, CPoint point, int32_t tolerance) const
{
    return m_model && m_model->HitTestPoint(hits, point, PointTolerance(tolerance));
}

bool TileEngine::HitTestRect(std::vector<DrawObject*>& hits, const CRect& rect) const
{
    return m_model && m_model->HitTestRect(hits, rect);
}

bool TileEngine::HitTestConnector(std::vector<DrawObject*>& hits, CPoint point, int32_t tolerance) const
{
    return m_model && m_model->HitTestConnector(hits, point, PointTolerance(tolerance));
}

bool TileEngine::HitTestPolygon(std::vector<DrawObject*>& hits, const O2DPolyPolygon& lasso) const
{
    return m_model && m_model->HitTestPolygon(hits, lasso);
}

bool TileEngine::FindVertexNear(CPoint point, const Selection* excluded, DrawObject*& object, CPoint& vertex,
                                int& kind, int32_t distance) const
{
    object = nullptr;
    kind = 0;
    vertex = point;
    return m_model && m_model->HitTestVertex(point, excluded, PointTolerance(distance), object, vertex, kind);
}

bool TileEngine::HitTestMasters(std::vector<TileModel::MasterHit>& hits, CPoint point, int32_t tolerance) const
{
    return m_model && m_model->HitTestMasters(hits, point, PointTolerance(tolerance));
}

O2DLtGeneral TileEngine::GetSpreadTransformAt(int index) const
{
    return index < 0 || !m_model ? O2DLtGeneral() : m_model->GetSpreadTransform(index);
}

O2DLtGeneral TileEngine::GetInverseSpreadTransformAt(int index) const
{
    return GetSpreadTransformAt(index).GetInverse();
}

O2DLtGeneral TileEngine::GetSpreadToViewTransform(const Spread* spread) const
{
    if (!spread || !m_model || !m_model->IsSpreadPlaced(spread))
        return O2DLtGeneral();
    const int index = m_model->IndexOfSpread(spread);
    return index < 0 ? O2DLtGeneral() : m_model->GetSpreadTransform(index);
}

O2DLtGeneral TileEngine::GetViewToSpreadTransform(const Spread* spread) const
{
    return GetSpreadToViewTransform(spread).GetInverse();
}

O2DLtGeneral TileEngine::GetObjectToViewTransform(DrawObject* object) const
{
    if (!object)
        return O2DLtGeneral();
    auto* spread = dynamic_cast<Spread*>(object->GetSpread());
    if (!spread)
        spread = GetCurrentSpread();
    O2DLtGeneral t = object == spread ? O2DLtGeneral() : object->GetTotalTransform();
    t.Combine(GetSpreadToViewTransform(spread));
    return t;
}

O2DLtGeneral TileEngine::GetViewToObjectTransform(DrawObject* object) const
{
    return GetObjectToViewTransform(object).GetInverse();
}

CPoint TileEngine::ViewPointToObject(CPoint point, DrawObject* object) const
{
    if (!object || !object->GetSpread())
        return point;
    return GetViewToObjectTransform(object).Applied(point);
}

int TileEngine::ShowSpread(Spread* spread)
{
    if (!spread)
        return -1;
    if (!m_document || spread != m_document->GetModeSpread()) {
        if (spread->IsMasterSpread()) {
            spread->SetPageNumbering(-1, -1, false);
            if (m_mode != kModeMasters)
                SetViewMode(kModeMasters, -1);
        } else if (!IsPageMode(m_mode)) {
            SetViewMode(-1, -1);
        }
    }
    if (!m_model)
        return -1;
    m_model->ShowSpreadIndex(m_model->IndexOfSpread(spread));
    return m_current;
}

void TileEngine::GoToPage(int pageNumber)
{
    const auto* model = m_document ? dynamic_cast<const DocModel*>(m_document->GetDocModel()) : nullptr;
    if (Spread* spread = model ? model->GetSpreadOfPage(pageNumber - 1, false) : nullptr)
        ShowSpread(spread);
}

bool TileEngine::GoToMasterOfPage(Layer* layer, int pagePosition)
{
    Spread* master = layer ? layer->GetPageItem(pagePosition) : nullptr;
    if (!master || !m_document)
        return false;
    master->SetPageNumbering(-1, -1, false);
    SetViewMode(kModeMasters, m_document->IndexOfMasterSpread(master));
    RefreshView();
    return true;
}

void TileEngine::GoToMasterOfLayer(Layer* layer)
{
    Spread* spread = layer ? dynamic_cast<Spread*>(layer->GetSpread()) : nullptr;
    if (!spread || !m_document)
        return;
    for (int p = 0; p < spread->GetPageCount(); ++p)
        if (GoToMasterOfPage(layer, p))
            return;
    for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l)) {
        if (l->GetInfo() && l->GetInfo()->IsPrimary())
            continue;
        Spread* master = l->GetPageItem(0);
        if (!master)
            continue;
        master->SetPageNumbering(-1, -1, false);
        const int index = m_document->IndexOfMasterSpread(master);
        if (index < 0)
            return;
        SetViewMode(kModeMasters, index);
        RefreshView();
        return;
    }
}

void TileEngine::SetMultiPageGrid(int rows, int columns)
{
    if (m_mode == kModeMultiPage) {
        auto* layout = dynamic_cast<TileLayout*>(m_model.get());
        rows = std::max(rows, 1);
        columns = std::max(columns, 1);
        if (layout && (rows != layout->GetRows() || columns != layout->GetColumns())) {
            TileLayout::s_lastRows = rows;
            TileLayout::s_lastColumns = columns;
            layout->SetGrid(rows, columns);
        }
    } else if (m_mode == kModePrintPreview) {
        if (auto* printer = dynamic_cast<TilePrinter*>(m_model.get()))
            printer->SetPreviewGrid(rows, columns, false);
    }
}

void TileEngine::SetViewScale(ViewScale x, ViewScale y)
{
    m_scaleX = x;
    m_scaleY = y;
    if (m_model && m_model->SetViewScale(x, y))
        RefreshView();
}

namespace {
// The child of the layer that holds the object: the object itself or its
// outermost group.
DrawObject* TopBelowLayer(DrawObject* object)
{
    DrawObject* top = object;
    for (Tree* t = object ? object->GetParent() : nullptr; t && !dynamic_cast<Layer*>(t) && !dynamic_cast<Spread*>(t);
         t = t->GetParent())
        if (auto* d = dynamic_cast<DrawObject*>(t))
            top = d;
    return top;
}
} // namespace

DrawObject* TileEngine::GetHostOf(DrawObject* object) const
{
    if (!object)
        return nullptr;
    DrawObject* top = TopBelowLayer(object);
    return top != object ? top : object->GetSpread();
}

DrawObject* TileEngine::FindHostFor(DrawObject* object) const
{
    if (!object)
        return nullptr;
    if (DrawObject* host = m_model ? m_model->FindHostForObject(object) : nullptr)
        return host;
    if (DrawObject* top = TopBelowLayer(object); top != object)
        return top;
    const CRect bounds = GetObjectToViewTransform(object).Applied(object->GetBBox(true)).Normalized();
    return GetSpreadInRect(bounds);
}

int TileEngine::ReparentSelection(const std::vector<DrawObject*>& objects)
{
    int moved = 0;
    for (DrawObject* object : objects) {
        if (!object || object->IsLocked() || !object->GetParent())
            continue;
        DrawObject* oldHost = GetHostOf(object);
        DrawObject* newHost = FindHostFor(object);
        if (!newHost || newHost == oldHost)
            continue;
        Tree* target = newHost;
        if (auto* spread = dynamic_cast<Spread*>(newHost)) {
            Layer* layer = m_view ? m_view->GetCurrentLayer(spread) : nullptr;
            target = layer ? layer : spread->GetTopLayer();
        }
        if (!target)
            continue;
        // Stays where it lies: out of the old host's space into the new one's.
        O2DLtGeneral t;
        if (auto* parent = dynamic_cast<DrawObject*>(object->GetParent()))
            t = parent->GetTotalTransform();
        t.Combine(GetSpreadToViewTransform(dynamic_cast<Spread*>(object->GetSpread())));
        t.Combine(GetViewToSpreadTransform(dynamic_cast<Spread*>(newHost->GetSpread())));
        if (auto* parent = dynamic_cast<DrawObject*>(target))
            t.Combine(parent->GetTotalTransform().GetInverse());
        object->Unlink();
        target->AppendChild(object);
        object->Transform(t);
        object->Invalidate(250);
        ++moved;
    }
    return moved;
}

bool TileEngine::ShowPageHints() const
{
    return GetAppSettingBool(L"PageHints", true);
}

bool TileEngine::GridDotsToBack() const
{
    return GetAppSettingBool(L"Grid Dots To Back", false);
}

bool TileEngine::GuidesVisible() const
{
    return GetAppSettingBool(L"Guides Visible", true) && !CleanDesign();
}

bool TileEngine::GuidesToBack() const
{
    return GetAppSettingBool(L"Guides To Back", false);
}

bool TileEngine::ShowBleed() const
{
    return GetAppSettingBool(L"Show Bleed", false);
}

bool TileEngine::CropPreview() const
{
    return GetAppSettingBool(L"Crop Preview", false);
}

bool TileEngine::TrimPageContent() const
{
    return CleanDesign() && GetAppSettingBool(L"Clean Design Trim Page Content", false);
}

bool TileEngine::CleanDesign() const
{
    return GetAppSettingBool(L"Clean Design", false);
}

bool TileEngine::LayoutGuidesVisible() const
{
    if (CropPreview())
        return false;
    if (CleanDesign())
        return GetAppSettingBool(L"Clean Design Layout Guides", false);
    return true;
}

uint32_t TileEngine::GetPasteboardBaseColour(uint32_t workspace)
{
    const int r = static_cast<int>((workspace >> 16) & 0xFF);
    const int g = static_cast<int>((workspace >> 8) & 0xFF);
    const int b = static_cast<int>(workspace & 0xFF);
    const bool midGrey = std::abs(r - 128) <= 8 && std::abs(r - g) <= 8 && std::abs(g - b) <= 8 && std::abs(r - b) <= 8;
    return midGrey ? 0x888888u : workspace & 0xFFFFFFu;
}

uint32_t TileEngine::GetPasteboardBaseColour() const
{
    return GetPasteboardBaseColour(m_view ? m_view->GetWorkspaceColour() : 0xABABABu);
}

namespace {
uint32_t ColourSetting(const wchar_t* key, uint32_t fallback)
{
    return static_cast<uint32_t>(GetAppSettingInt(key, static_cast<int>(fallback))) & 0xFFFFFFu;
}
} // namespace

uint32_t TileEngine::GetPasteboardTopColour(bool master) const
{
    const uint32_t base = GetPasteboardBaseColour();
    if (master && GetAppSettingBool(L"Pasteboard Paper Master Custom", false))
        return ColourSetting(L"Pasteboard Paper Colour 3", base);
    if (!GetAppSettingBool(L"Pasteboard Paper Custom", false))
        return base;
    return ColourSetting(L"Pasteboard Paper Colour 1", base);
}

uint32_t TileEngine::GetPasteboardBottomColour(bool master) const
{
    const uint32_t base = GetPasteboardBaseColour();
    if (master && GetAppSettingBool(L"Pasteboard Paper Master Custom", false))
        return ColourSetting(L"Pasteboard Paper Colour 4", base);
    if (!GetAppSettingBool(L"Pasteboard Paper Custom", false))
        return base;
    return ColourSetting(L"Pasteboard Paper Colour 2", base);
}

uint32_t TileEngine::InterpolateColour(uint32_t top, uint32_t bottom, int32_t areaTop, int32_t areaBottom, int32_t y)
{
    const int64_t span = static_cast<int64_t>(areaBottom) - areaTop;
    if (span <= 0)
        return top;
    const int64_t at = std::clamp<int64_t>(static_cast<int64_t>(y) - areaTop, 0, span);
    uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const int64_t a = (top >> shift) & 0xFF;
        const int64_t b = (bottom >> shift) & 0xFF;
        // Rounded to nearest, as a MulDiv would.
        const int64_t num = (b - a) * at;
        const int64_t step = num >= 0 ? (2 * num + span) / (2 * span) : -((-2 * num + span) / (2 * span));
        out |= static_cast<uint32_t>(a + step) << shift;
    }
    return out;
}

bool TileEngine::IsRightToLeftBinding() const
{
    const auto* model = m_document ? dynamic_cast<const DocModel*>(m_document->GetDocModel()) : nullptr;
    return model && model->IsRightToLeft();
}

bool TileEngine::CurrentSpreadHasMaster() const
{
    const Spread* spread = GetCurrentSpread();
    if (!spread)
        return false;
    for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l))
        for (int p = 0; p < spread->GetPageCount(); ++p)
            if (l->GetPageItem(p))
                return true;
    return false;
}

namespace {
int ModeOfCommand(uint32_t id)
{
    switch (id) {
    case TileEngine::kCmdNormalPage:
        return TileEngine::kModeSingle;
    case TileEngine::kCmdMultiPage:
        return TileEngine::kModeMultiPage;
    default:
        return TileEngine::kModeTiled;
    }
}
} // namespace

void TileEngine::OnViewMode(uint32_t id)
{
    const int mode = ModeOfCommand(id);
    if (m_mode == mode)
        return;
    SetViewMode(mode, IsPageMode(m_mode) ? m_current : 0);
    RefreshView();
}

void TileEngine::OnUpdateViewMode(CCmdUI* ui)
{
    ui->SetCheck(m_mode == ModeOfCommand(ui->m_nID) ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void TileEngine::OnMasterPage()
{
    if (m_mode == kModeMasters) {
        SetViewMode(-1, m_savedIndex);
        RefreshView();
        return;
    }
    Spread* spread = GetCurrentSpread();
    if (!spread)
        return;
    Layer* layer = m_view ? m_view->GetCurrentLayer(spread) : nullptr;
    GoToMasterOfLayer(layer ? layer : spread->GetFirstLayer());
}

void TileEngine::OnUpdateMasterPage(CCmdUI* ui)
{
    // The string table's own texts of the two states.
    ui->SetText(m_mode == kModeMasters ? L"Page" : L"&Master Page");
    ui->Enable(m_mode == kModeMasters || CurrentSpreadHasMaster());
}

void TileEngine::OnFirstPage()
{
    if (m_model)
        m_model->GoToFirstPage();
}

void TileEngine::OnUpdateFirstPage(CCmdUI* ui)
{
    ui->Enable(m_model && m_model->HasPreviousPage());
}

void TileEngine::OnHomePage()
{
    if (m_mode == kModeMasters) {
        m_current = m_savedIndex = -1;
        SetViewMode(kModeSingle, 0);
    }
    if (m_model)
        m_model->GoToHomePage();
}

void TileEngine::OnUpdateHomePage(CCmdUI* ui)
{
    ui->Enable(m_model && !m_model->IsAtHomePage());
}

void TileEngine::OnLastPage()
{
    if (m_model)
        m_model->GoToLastPage();
}

void TileEngine::OnUpdateLastPage(CCmdUI* ui)
{
    ui->Enable(m_model && m_model->HasNextPage());
}

void TileEngine::OnNoAction(uint32_t /*id*/)
{
    // Paging one page at a time is the model's; the command ends here.
}

void TileEngine::OnUpdateNextPage(CCmdUI* ui)
{
    const auto* model = m_document ? dynamic_cast<const DocModel*>(m_document->GetDocModel()) : nullptr;
    ui->Enable(m_model && m_model->CanInsertPages() &&
               ((model && model->CanAddPages()) || m_mode == kModeMasters || m_model->HasNextPage()));
}

void TileEngine::OnUpdatePreviousPage(CCmdUI* ui)
{
    ui->Enable(m_model && m_model->HasPreviousPage());
}

uint32_t TileEngine::GetStatusButtonCommand(uint32_t id) const
{
    // The left buttons go back in a left-to-right document, on in a right-to-left one.
    const bool rightToLeft = IsRightToLeftBinding();
    switch (id) {
    case kCmdStatusStepA:
        return rightToLeft ? kCmdNextPage : kCmdPreviousPage;
    case kCmdStatusStepB:
        return rightToLeft ? kCmdPreviousPage : kCmdNextPage;
    case kCmdStatusEndA:
        return rightToLeft ? kCmdLastPage : kCmdFirstPage;
    case kCmdStatusEndB:
        return rightToLeft ? kCmdFirstPage : kCmdLastPage;
    default:
        return 0;
    }
}

void TileEngine::OnUpdateStatusStep(CCmdUI* ui)
{
    if (GetStatusButtonCommand(ui->m_nID) == kCmdNextPage)
        OnUpdateNextPage(ui);
    else
        OnUpdatePreviousPage(ui);
}

void TileEngine::OnStatusEnd(uint32_t id)
{
    if (GetStatusButtonCommand(id) == kCmdLastPage)
        OnLastPage();
    else
        OnFirstPage();
}

void TileEngine::OnUpdateStatusEnd(CCmdUI* ui)
{
    if (GetStatusButtonCommand(ui->m_nID) == kCmdLastPage)
        OnUpdateLastPage(ui);
    else
        OnUpdateFirstPage(ui);
}
