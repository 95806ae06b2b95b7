#include "commands/CGridGuideCmd.h"

#include "document/DocModel.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

namespace {
DocModel* ModelOf(KendrelDoc* document)
{
    return document ? dynamic_cast<DocModel*>(document->GetDocModel()) : nullptr;
}

template <class Visit>
void ForEachPage(KendrelDoc* document, Visit visit)
{
    for (int s = 0; document && s < document->GetSpreadCount(); ++s)
        if (Spread* spread = document->GetSpread(s))
            for (int p = 0; p < spread->GetPageCount(); ++p)
                visit(spread->GetPage(p));
}
} // namespace

CGridGuideCmd::CGridGuideCmd(KendrelDoc* document, int kind, int guideIndex, std::vector<Entry> entries)
    : m_entries(std::move(entries)), m_document(document), m_kind(kind), m_guideIndex(guideIndex)
{
}

std::wstring CGridGuideCmd::GetDescription(int) const
{
    switch (m_kind) {
    case kMove:
        return L"Move Guide";
    case kReplace:
        return L"Layout Guides";
    case kDelete:
        return L"Delete Guides";
    default:
        return std::wstring();
    }
}

Layout CGridGuideCmd::LayoutOf(const Page* page) const
{
    if (page)
        return page->GetLayout();
    const DocModel* model = ModelOf(m_document);
    return model ? model->GetLayout() : Layout();
}

void CGridGuideCmd::StoreLayout(Page* page, const Layout& layout) const
{
    if (page)
        page->ForwardToLayout(layout);
    else if (DocModel* model = ModelOf(m_document))
        model->SetLayout(layout);
}

void CGridGuideCmd::SetGuideCoordinate(int32_t value)
{
    const Entry& entry = m_entries.front();
    Layout layout = LayoutOf(entry.page);
    CGridGuides* guide = layout.GetGridGuide(m_guideIndex);
    if (!guide)
        return;
    int32_t& coordinate = entry.column ? guide->x : guide->y;
    m_savedValue = coordinate;
    coordinate = value;
    StoreLayout(entry.page, layout);
}

void CGridGuideCmd::Redo()
{
    if (m_kind == kMove && !m_entries.empty()) {
        SetGuideCoordinate(m_entries.front().column ? m_entries.front().x : m_entries.front().y);
    } else if (m_kind == kReplace && ModelOf(m_document)) {
        m_pageGuides.clear();
        ForEachPage(m_document, [&](Page* page) {
            const Layout& layout = page->GetLayout();
            for (int i = 0; i < layout.GetGridGuideCount(); ++i) {
                const CGridGuides* g = layout.GetGridGuide(i);
                m_pageGuides.push_back({g->column, g->x, g->y, g->gap, page});
            }
        });
        Layout layout = LayoutOf(nullptr);
        if (!m_savedLayout) {
            m_savedLayout = std::make_unique<Layout>(layout);
            while (layout.GetGridGuideCount() > 0)
                layout.RemoveGridGuide(0);
            int columns = 0, rows = 0;
            for (const Entry& e : m_entries) {
                layout.InsertGridGuide(CGridGuides(true, e.column, e.x, e.y, e.gap), layout.GetGridGuideCount());
                ++(e.column ? columns : rows);
            }
            layout.SetColumns(columns + 1);
            layout.SetRows(rows + 1);
        } else {
            std::swap(layout, *m_savedLayout);
        }
        StoreLayout(nullptr, layout);
    }
    Refresh();
}

void CGridGuideCmd::Undo()
{
    if (m_kind == kMove && !m_entries.empty()) {
        const int32_t moved = m_savedValue;
        SetGuideCoordinate(moved);
    } else if (m_kind == kReplace && m_savedLayout && ModelOf(m_document)) {
        Layout previous = *m_savedLayout;
        *m_savedLayout = LayoutOf(nullptr);
        StoreLayout(nullptr, previous);
        ForEachPage(m_document, [](Page* page) {
            Layout layout = page->GetLayout();
            while (layout.GetGridGuideCount() > 0)
                layout.RemoveGridGuide(0);
            page->ForwardToLayout(layout);
        });
        for (const Entry& e : m_pageGuides) {
            Layout layout = e.page->GetLayout();
            layout.InsertGridGuide(CGridGuides(true, e.column, e.x, e.y, e.gap), layout.GetGridGuideCount());
            e.page->ForwardToLayout(layout);
        }
        m_pageGuides.clear();
    }
    Refresh();
}

void CGridGuideCmd::Refresh() const
{
    if (m_document)
        m_document->OnHint(0, nullptr);
}
