#include "document/DocModel.h"

#include "document/Spread.h"
#include "document/Page.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"

#include <algorithm>

VT_IMPLEMENT_DYNAMIC(DocModel, CObject)
VT_IMPLEMENT_DYNCREATE(DocModelMultiple, DocModel)

int DocModel::PagesBefore(int count, bool master) const
{
    int pages = 0;
    for (int i = 0; i < count; ++i)
        if (const Spread* s = master ? m_document->GetMasterSpread(i) : m_document->GetSpread(i))
            pages += s->GetPageCount();
    return pages;
}

int DocModel::GetFirstPageIndex(const Spread* spread) const
{
    if (!m_document || !spread)
        return -1;
    int index = m_document->IndexOfSpread(spread, false);
    if (index >= 0)
        return PagesBefore(index, false);
    index = m_document->IndexOfMasterSpread(spread);
    return index >= 0 ? PagesBefore(index, true) : -1;
}

int DocModel::GetFirstPageNumber(const Spread* spread) const
{
    if (!m_document || !spread)
        return 0;
    // A fixed context names the page spread a master is drawn under; without
    // one a master counts among the masters.
    int value = spread->GetPageNumberIndex();
    bool overMasters = false;
    if (value < 0) {
        overMasters = spread->IsMasterSpread();
        value = overMasters ? m_document->IndexOfMasterSpread(spread) : spread->GetIndex();
    }
    if (value < 0)
        return 0;
    const int spreads = overMasters ? m_document->GetMasterSpreadCount() : m_document->GetSpreadCount();
    return PagesBefore(std::min(value, spreads), overMasters);
}

Spread* DocModel::GetSpreadOfPage(int pageIndex, int* pageInSpread) const
{
    if (!m_document || pageIndex < 0)
        return nullptr;
    for (int i = 0; i < m_document->GetSpreadCount(); ++i) {
        Spread* s = m_document->GetSpread(i);
        const int pages = s ? s->GetPageCount() : 0;
        if (pageIndex < pages) {
            if (pageInSpread)
                *pageInSpread = pageIndex;
            return s;
        }
        pageIndex -= pages;
    }
    return nullptr;
}

int DocModel::GetPageOfObject(DrawObject* object) const
{
    auto* spread = object ? DynamicDowncast<Spread>(static_cast<CObject*>(object->GetSpread())) : nullptr;
    const int first = GetFirstPageIndex(spread);
    if (first < 0 || spread->IsMasterSpread())
        return -1;
    const int page = object == spread ? 0 : spread->GetPageIndexOfObject(object, false);
    return page >= 0 ? first + page : -1;
}

int DocModel::GetPageCount() const
{
    return m_document ? PagesBefore(m_document->GetSpreadCount(), false) : 0;
}

int DocModel::GetMasterPageCount() const
{
    return m_document ? PagesBefore(m_document->GetMasterSpreadCount(), true) : 0;
}

void DocModel::BuildDefaultSpreads()
{
    if (!m_document || m_document->GetSpreadCount() > 0)
        return;
    auto* spread = new Spread(m_document, 0);
    m_document->InsertSpread(spread);
    spread->InsertPage(std::make_unique<Page>(), nullptr);
}

bool DocModel::GetProperties(IClassProperty* bag) const
{
    PropWriteInt(bag, L"Binding", m_binding, 0);
    return true;
}

bool DocModel::SetProperties(IClassProperty* bag)
{
    PropReadInt(bag, L"Binding", m_binding, 0);
    return true;
}

const char* DocModel::GetRuntimeClassName() const
{
    return GetRuntimeClass()->m_lpszClassName;
}
