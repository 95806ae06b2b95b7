#pragma once
// The document's page model: the default page size, orientation, layout
// guides and binding, and the rules that map pages onto spreads. This base is
// the one-page-per-spread model the others derive from; it numbers pages
// through the spreads in order (a spread's first page follows the pages of
// every spread before it), master pages likewise over the master spreads.
#include "document/Layout.h"
#include "document/MasterPositions.h"
#include "document/PageSize.h"
#include "document/core/IDocModel.h"
#include "document/core/Placement.h"
#include "platform/classlib/CObject.h"
#include "platform/geometry/CSize.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <string>
#include <vector>

class DetachedPageNumberFmtsArray;
class ISpread;
class LayerInfo;
class ObjectPositions;
class Page;
class PageNumberFormat;
class PagePosition;

class DocModel : public CObject, public IDocModel, public virtual IPropHandler {
    VT_DECLARE_SERIAL(DocModel)

public:
    enum Binding : int { kLeftToRight = 0, kRightToLeft = 1 };
    static constexpr int kSchema = 0;

    // Per captured page, the layers of its spread: their settings and the
    // master each showed under the spread's first page (-1 none).
    struct LayerRecord {
        std::shared_ptr<LayerInfo> info;
        int masterIndex = -1;
    };
    using LayerRecords = std::vector<std::vector<LayerRecord>>;
    using ObjectPosArray = std::vector<std::unique_ptr<ObjectPositions>>;

    // Paper kind 1 in portrait, the default layout, left-to-right binding.
    DocModel();
    DocModel(const DocModel& other);
    DocModel& operator=(const DocModel&) = delete;
    ~DocModel() override;
    virtual std::unique_ptr<DocModel> Clone() const { return std::make_unique<DocModel>(*this); }

    // --- IDocModel as the document holds it ---
    void SetDocument(KendrelDoc* document) override { m_document = document; }
    KendrelDoc* GetDocument() const { return m_document; }
    int GetFirstPageIndex(const Spread* spread) const override;
    int GetFirstPageNumber(const Spread* spread) const override;
    Spread* GetSpreadOfPage(int pageIndex, int* pageInSpread) const override;
    int GetPageOfObject(DrawObject* object) const override;
    int GetPageCount() const override;
    int GetMasterPageCount() const override;
    // The model's default master and page for a document without pages.
    void BuildDefaultSpreads() override;

    // --- Queries of the model ---
    bool IsPortrait() const { return m_portrait; }
    bool IsLandscape() const { return !IsPortrait(); }
    virtual std::wstring GetPageLabel(int pageIndex, bool numbered, bool word) const;
    virtual std::wstring GetPageName(int pageIndex, bool numbered) const;
    virtual int GetSpreadIndexOfPage(int pageIndex, bool masters) const;
    int GetFirstPageOfSpread(const Spread* spread) const;
    int GetLastPageOfSpread(const Spread* spread) const;
    virtual bool CanAddPages() const { return false; }
    // A model with a fixed set of pages (folds) puts extra captured pages
    // onto those it has; the others make a page for each.
    virtual bool HasFixedPageSet() const { return true; }
    virtual int GetPagesPerSpread() const { return 0; }
    virtual bool IsVertical() const { return false; }
    virtual bool GetFoldFlag() const { return true; }
    virtual bool IsFacing() const { return false; }
    virtual bool IsLeftStart() const { return false; }
    virtual bool IsDoubleMasterPage() const { return false; }
    // Whether the pages of a spread lie one above the other.
    bool StacksPages() const { return IsVertical(); }
    int GetBinding() const { return m_binding; }
    bool IsRightToLeft() const { return m_binding == kRightToLeft; }
    virtual void GetPageSize(CSize& size) const;
    virtual void GetSpreadSize(CSize& size) const { GetPageSize(size); }
    const PageSize& GetPageSizeRecord() const { return m_pageSize; }
    const Layout& GetLayout() const { return m_layout; }
    int GetSpreadCount() const;
    Spread* GetSpread(int spreadIndex) const;
    ISpread* GetSpreadInterface(int spreadIndex) const;
    // Print sides (the derived models count them).
    virtual int GetDisplayPageCount() const { return 0; }
    virtual int GetDisplayPagePosition(int pageIndex) const;
    int GetLastPageIndex(bool masters) const;
    virtual O2DLtGeneral GetSpreadTranslate(bool ignore) const;
    virtual int GetFirstPageOfSpreadIndex(int spreadIndex, bool masters) const;
    int GetLastPageOfSpreadIndex(int spreadIndex, bool masters) const;
    Spread* GetSpreadOfPage(int pageIndex, bool masters) const;
    ISpread* GetSpreadInterfaceOfPage(int pageIndex, bool masters) const;
    Page* GetPage(int pageIndex, bool masters) const;
    // The pages printed on one print side, or one page alone.
    virtual int GetPagePlacements(std::vector<Placement>& placements, int side, bool bleed) const;
    virtual int GetPagePlacementsOf(std::vector<Placement>& placements, int pageIndex, bool bleed) const;
    // "Master A", "Master BA", ...; the master's own name replaces "Master".
    virtual std::wstring GetMasterPageName(int masterIndex, bool word) const;
    virtual bool IsSpecialPage(int) const { return false; }
    // The layout guides of a page: the source turned to the page's orientation.
    virtual void GetPageLayout(Layout& out, const Layout& source, int pageIndex, bool masters) const;
    // The rectangle of the first or second page of a spread.
    virtual CRect GetPageRect(bool second) const;
    bool IsRightHandPage(int pageIndex) const;
    // A site document names its pages by their titles.
    bool IsSiteDocument() const;

    // --- Page numbering: a page with a format of its own starts a section ---
    // The number style, first number and whether the section set its start,
    // for the section holding the page (page 0's own format or the default
    // when none).
    PageNumberFormat GetPageNumberFormat(int pageIndex) const;
    // The page's number inside its section; -1 for no page.
    int GetDisplayPageNumber(int pageIndex) const;
    int CountNumberingSections() const;
    // The number of the last page of the section holding the page (a
    // section ends before the next page whose own format restarts the
    // count); -1 for no page.
    int GetSectionLastPageNumber(int pageIndex) const;
    bool HasCustomNumbering() const;
    // The page's number in its section's style.
    std::wstring FormatPageNumber(int pageIndex) const;

    // --- Changes ---
    virtual void SetFacing(bool) {}
    virtual void SetLeftStart(bool) {}
    virtual void SetVertical(bool) {}
    virtual void SetBinding(int binding) { m_binding = binding; }
    virtual void SetDoubleMasterPage(bool) {}
    virtual void SetFoldFlag(bool) {}
    virtual void CreateDefaultPages() {}
    // Empty positions in the base; the derived models insert and remove.
    virtual PagePosition InsertPages(int pageIndex, ObjectPosArray* objects, Spread* master);
    PagePosition InsertPagesSimple(int spreadIndex, Spread* master);
    virtual PagePosition InsertPagesSimpleImpl(int spreadIndex, Spread* master);
    virtual PagePosition RemovePages(int pageIndex, ObjectPosArray* objects);
    PagePosition RemovePagesSimple(int spreadIndex);
    virtual PagePosition RemovePagesSimpleImpl(int spreadIndex);
    virtual PagePosition InsertMasterPages(int masterIndex, const std::wstring& name, bool twoPages);
    virtual PagePosition RemoveMasterPage(int masterIndex);
    // Moves the content of one page to another; the positions captured.
    virtual std::unique_ptr<ObjectPositions> ArrangePages(int from, int to, MasterPositions* masters);
    virtual void AddDefaultPage() {}
    virtual void AddDefaultMasterPage() {}
    void AssignPageSize(const PageSize& size) { m_pageSize = size; }
    void SetLayout(const Layout& layout) { m_layout.Assign(layout); }
    // Hints 34 before and 1 after; the spreads follow when apply is set.
    void SetPageSizeAndOrientation(const PageSize& size, bool portrait, bool apply);
    void SetPageSize(const PageSize& size, bool apply);
    void SetOrientation(bool portrait, bool apply);
    void SetMasterPageSize(int masterIndex, const PageSize& size, bool portrait);
    void ResizeAllSpreads(int32_t width, int32_t height, bool landscape, bool keepSize, bool keepOrientation);
    // Every page (then every master page) takes the layout for its place.
    void ApplyLayoutToPages(const Layout& layout);
    // Hint 5, the spreads and masters go, the default pages come back, hint 0.
    void ResetPages();

    // --- Re-pagination: every page's content taken off page-relative, the
    // spreads of that kind removed, then rebuilt page by page ---
    struct PageCapture {
        PageCapture();
        PageCapture(PageCapture&&) noexcept;
        PageCapture& operator=(PageCapture&&) noexcept;
        ~PageCapture();
        // Per captured page: the positions of its objects (which hold the
        // objects while no spread does), each object's layer settings, and
        // the layers of its spread.
        ObjectPosArray objects;
        std::vector<std::vector<std::shared_ptr<LayerInfo>>> objectLayers;
        LayerRecords layers;
        // Per page, its own numbering (ordinary pages, when asked).
        std::unique_ptr<DetachedPageNumberFmtsArray> numberings;
        int GetPageCount() const { return static_cast<int>(layers.size()); }
    };
    PageCapture CapturePages(bool withNumberings, bool masters);
    void RestorePages(PageCapture& capture, bool masters);
    // The pages with their numbering, then the masters.
    std::unique_ptr<IPageContent> CapturePageContent() override;
    void RebuildPages(const PageSize* size, bool portrait, IPageContent* content) override;

    // The page size, the layout and the orientation (the binding is not in
    // the record).
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

protected:
    void SetPortrait(bool portrait) { m_portrait = portrait; }
    void SendHint(int hint) const;
    // The first (or second) page position of a new spread as the model lays it.
    void AddPageToSpread(Spread& spread, int layoutPageIndex, bool masters, bool second, Spread* master,
                         bool landscape);
    // The objects of a page: those of its spread whose bounds fall on it.
    static std::vector<DrawObject*> CollectObjectsOnPage(Spread& spread, int pagePosition);

    KendrelDoc* m_document = nullptr; // not owned

private:
    PageSize m_pageSize;
    Layout m_layout;
    bool m_portrait = true;
    int m_binding = kLeftToRight;
};
