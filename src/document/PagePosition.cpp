#include "document/PagePosition.h"

#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"

PagePosition::PagePosition(Spread* spread, int pageIndex, std::shared_ptr<ObjectPosArray> objects,
                           std::shared_ptr<MasterPosArray> masters, std::unique_ptr<Page> removedPage, bool master)
    : m_master(master), m_spread(spread), m_page(std::move(removedPage)), m_objects(std::move(objects)),
      m_masters(std::move(masters)), m_pageIndex(pageIndex)
{
    if (!spread)
        return;
    m_document = spread->GetDocument();
    m_wholeSpread = spread->GetPageCount() <= 1 && !m_page;
    m_spreadIndex = spread->GetIndex();
}

PagePosition::PagePosition(PagePosition&&) noexcept = default;
PagePosition& PagePosition::operator=(PagePosition&&) noexcept = default;

PagePosition::~PagePosition()
{
    ReleaseHeld();
}

void PagePosition::ReleaseHeld()
{
    m_pageObjectsOut.reset();
    m_heldSpread.reset();
    m_page.reset();
}

void PagePosition::SetPageObjects(std::unique_ptr<ObjectPositions> taken, std::vector<DrawObject*> objects)
{
    m_pageObjectsOut = std::move(taken);
    m_pageObjects = std::move(objects);
}

void PagePosition::SwapObjectPositions(bool lastFirst)
{
    if (!m_objects)
        return;
    // Fresh captures of the same objects as they are now take the place of
    // the stored ones once those are applied, so the next swap goes back.
    ObjectPosArray fresh(m_objects->size());
    auto captureOne = [&](size_t i) {
        fresh[i] = std::make_unique<ObjectPositions>();
        if (const ObjectPositions* stored = (*m_objects)[i].get())
            for (int k = 0; k < stored->GetCount(); ++k)
                fresh[i]->Add(stored->GetAt(k)->GetObject()->CreatePosition(false));
    };
    const size_t n = m_objects->size();
    for (size_t j = 0; j < n; ++j)
        captureOne(lastFirst ? n - 1 - j : j);
    for (size_t j = 0; j < n; ++j) {
        auto& stored = (*m_objects)[n - 1 - j];
        if (stored)
            stored->ApplyAll(false);
        stored = std::move(fresh[n - 1 - j]);
    }
}

void PagePosition::SwapMasters()
{
    if (!m_masters)
        return;
    MasterPosArray copies;
    for (const auto& stored : *m_masters) {
        auto copy = std::make_unique<MasterPositions>();
        copy->Capture(stored->GetSpread(), stored->GetPagePosition());
        copies.push_back(std::move(copy));
    }
    for (size_t j = m_masters->size(); j-- > 0;) {
        (*m_masters)[j]->Apply();
        (*m_masters)[j] = std::move(copies[j]);
    }
}

void PagePosition::Restore()
{
    if (IsEmpty() || !m_spread)
        return;
    if (TakesWholeSpread()) {
        if (m_heldSpread && m_document) {
            if (m_master)
                m_document->InsertMasterSpread(m_heldSpread.release(), m_spreadIndex);
            else
                m_document->InsertSpread(m_heldSpread.release(), m_spreadIndex);
        }
    } else if (m_page) {
        m_spread->InsertPage(std::move(m_page), nullptr, 1);
    }
    SwapObjectPositions(true);
    SwapMasters();
    if (m_pageObjectsOut) {
        m_pageObjectsOut->ApplyAll(false);
        m_pageObjectsOut.reset(); // back in the tree: no longer held
    }
}

void PagePosition::Remove()
{
    if (IsEmpty() || !m_spread)
        return;
    if (!m_pageObjects.empty() && !m_pageObjectsOut) {
        Selection selection(m_document);
        for (DrawObject* object : m_pageObjects)
            selection.Add(object);
        m_pageObjectsOut = std::make_unique<ObjectPositions>();
        m_pageObjectsOut->Capture(selection, false, false);
    }
    SwapObjectPositions(false);
    SwapMasters();
    HoldRemoved();
}

void PagePosition::HoldRemoved()
{
    if (IsEmpty() || !m_spread || !m_document)
        return;
    if (TakesWholeSpread()) {
        if (m_heldSpread)
            return;
        const int index = m_master ? m_document->IndexOfMasterSpread(m_spread) : m_document->IndexOfSpread(m_spread, false);
        if (index < 0)
            return;
        m_spreadIndex = index;
        if (m_master)
            m_document->RemoveMasterSpreads(index, 1);
        else
            m_document->RemoveSpreads(index, 1);
        m_heldSpread.reset(m_spread);
    } else if (!m_page && m_spread->GetPageCount() > 1) {
        m_page = m_spread->RemovePage(1);
    }
}
