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
#include "objects/DrawObject.h"

TileEngine::TileEngine(KendrelDoc* document, ITileView* view)
    : m_document(document), m_view(view)
{
}

TileEngine::~TileEngine() = default;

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
    default:
        return nullptr; // the print, logo and studio models belong to their own libraries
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

void TileEngine::OnUpdate(int hint)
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
        m_model->OnUpdate(hint);
}

void TileEngine::DrawSpreads(OrvelGDI::CRenderContext& rc)
{
    if (m_model)
        m_model->Draw(rc);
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

void TileEngine::SetMultiPageGrid(int rows, int columns)
{
    if (auto* layout = dynamic_cast<TileLayout*>(m_model.get()))
        layout->SetGrid(rows, columns);
}

void TileEngine::SetViewScale(ViewScale x, ViewScale y)
{
    m_scaleX = x;
    m_scaleY = y;
    if (m_model && m_model->SetViewScale(x, y))
        RefreshView();
}

bool TileEngine::ShowBleed() const
{
    return GetAppSettingBool(L"Show Bleed", false);
}

bool TileEngine::CleanDesign() const
{
    return GetAppSettingBool(L"Clean Design", false);
}
