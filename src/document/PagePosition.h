#pragma once
// The undo record of a page insertion or removal: the spread or page that
// went (or came), the object positions and page masters the change moved,
// so that the document can be swapped between the two states again and
// again. While the spread or page is out of the document the record owns it.
#include "document/MasterPositions.h"

#include <memory>
#include <vector>

class DrawObject;
class KendrelDoc;
class ObjectPositions;
class Page;
class Spread;

class PagePosition {
public:
    using ObjectPosArray = std::vector<std::unique_ptr<ObjectPositions>>;

    // Empty: page index -2; restoring or removing changes nothing.
    PagePosition() = default;
    // A record of the spread: of the whole spread when it has at most one
    // page and no page is given; a removed page is held by the record.
    PagePosition(Spread* spread, int pageIndex, std::shared_ptr<ObjectPosArray> objects,
                 std::shared_ptr<MasterPosArray> masters, std::unique_ptr<Page> removedPage, bool master);
    PagePosition(PagePosition&&) noexcept;
    PagePosition& operator=(PagePosition&&) noexcept;
    PagePosition(const PagePosition&) = delete;
    PagePosition& operator=(const PagePosition&) = delete;
    virtual ~PagePosition();

    bool IsEmpty() const { return m_pageIndex == -2; }
    bool IsWholeSpread() const { return m_wholeSpread; }
    bool IsMaster() const { return m_master; }
    Spread* GetSpread() const { return m_spread; }
    int GetSpreadIndex() const { return m_spreadIndex; }
    int GetPageIndex() const { return m_pageIndex; }
    const Page* GetRemovedPage() const { return m_page.get(); }
    const ObjectPosArray* GetObjects() const { return m_objects.get(); }
    const MasterPosArray* GetMasters() const { return m_masters.get(); }

    // Undo of a removal, redo of an insertion: the spread (or the page)
    // comes back, then the object positions and the masters.
    void Restore();
    // Undo of an insertion, redo of a removal.
    void Remove();
    // Takes the spread out as Remove does, without touching positions (the
    // model has already moved the content).
    void HoldRemoved();
    // Deletes what the record holds.
    void ReleaseHeld();
    // The objects of a removed page, taken out of the document (the list
    // owns them while they are out): put back after the rest on Restore,
    // taken out again first on Remove.
    void SetPageObjects(std::unique_ptr<ObjectPositions> taken, std::vector<DrawObject*> objects);

private:
    bool TakesWholeSpread() const { return m_wholeSpread || m_pageIndex != 1; }
    void SwapObjectPositions(bool lastFirst);
    void SwapMasters();

    bool m_wholeSpread = false;
    bool m_master = false;
    KendrelDoc* m_document = nullptr; // not owned
    Spread* m_spread = nullptr;       // owned through m_heldSpread while out
    std::unique_ptr<Spread> m_heldSpread;
    std::unique_ptr<Page> m_page;
    std::shared_ptr<ObjectPosArray> m_objects;
    std::shared_ptr<MasterPosArray> m_masters;
    std::unique_ptr<ObjectPositions> m_pageObjectsOut;
    std::vector<DrawObject*> m_pageObjects; // not owned while in the document
    int m_spreadIndex = -1;
    int m_pageIndex = -2;
};
