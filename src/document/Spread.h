#pragma once
// A spread of pages and the root of an object tree: its children are layers
// (the first the bottom one) and the page objects lie in the layers. It owns
// its pages, knows its document and keeps the page-number context that lets a
// master show the numbers of the page it is drawn under.
#include "document/core/ISpread.h"
#include "objects/DrawObject.h"
#include "platform/geometry/CRect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CPageHint;
class IWrapFrame;
class Selection;
class Layer;
class LayerInfo;
class Page;
class WebPageProperties;

class Spread : public DrawObject, public ISpread {
    VT_DECLARE_SERIAL(Spread)

public:
    // One primary layer, no document, no index. Loading replaces the layers
    // with those of the record.
    Spread();
    // A spread of a document with one primary layer.
    Spread(KendrelDoc* document, int index);
    // A copy belongs to no document, has no index, no layers and copies of
    // the pages.
    Spread(const Spread& other);
    ~Spread() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Spread>(*this); }
    DrawObject* GetSpread() override { return this; }
    KendrelDoc* GetDocument() override { return m_document; }
    bool IsSpreadOrLayer() const override { return true; }
    // One of its document's master spreads.
    bool IsMasterSpread() const override;
    // The document's pasteboard (typed spread 0), asked without creating it.
    bool IsDocumentPasteboard() const;
    int Accept(VisitorObject* visitor) override;
    // The draw-object comparison, then page by page.
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    // Schema 9 is our own: the layers stay layers in the draw-object record
    // (with their guides and masters), then the pages, the web page
    // properties, the legacy text, the include flag and the master name.
    // Schemas 0 to 8 read as the older form: the bottom layer's objects lie
    // in the spread itself and its guides follow the pages. Schema 10 adds
    // the page hints (a count, then each hint) after the master name.
    static constexpr int kSchema = 10;
    void Serialize(CArchive& ar) override;
    // The layers and objects, then "Pages", "WebPageProperties",
    // "IncludeByDefault", "MasterSpreadName" and "SavedWithMasterLayers".
    // Reading replaces the layers and leaves the spread with at least one
    // page, each layer with a slot per page.
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

    // --- Web page data, names and identity ---
    const WebPageProperties& GetWebPageProperties() const { return *m_webPageProperties; }
    WebPageProperties& GetWebPageProperties() { return *m_webPageProperties; }
    // A copy of the given properties; none keeps the held ones.
    void SetWebPageProperties(const WebPageProperties* properties);
    void CopyWebPageData(const Spread& source) { SetWebPageProperties(&source.GetWebPageProperties()); }
    bool GetIncludeByDefault() const { return m_includeByDefault; }
    void SetIncludeByDefault(bool on) { m_includeByDefault = on; }
    const std::wstring& GetMasterSpreadName() const { return m_masterSpreadName; }
    void SetMasterSpreadName(std::wstring name) { m_masterSpreadName = std::move(name); }
    // The template file and master this master spread came from ("<group>%
    // <path>_<index>_m"); empty for masters made in the site ("TemplateKey").
    const std::wstring& GetTemplateKey() const { return m_templateKey; }
    void SetTemplateKey(std::wstring key) { m_templateKey = std::move(key); }
    const std::wstring& GetLegacyText() const { return m_legacyText; }
    // Run-time identity: new for every spread, copies and loaded ones too.
    const std::array<uint64_t, 2>& GetIdentifier() const { return m_identifier; }
    // An inner spread dying with its object tells the document nothing.
    void SetSuppressRemovalHint(bool on) { m_suppressRemovalHint = on; }
    // For a spread saved before master layers: the master of page 0 moves
    // from the primary layer to a new master layer below it.
    void ConvertPrimaryLayerMaster();
    // The area a spread's guides cross: the pages and the pasteboard around
    // them (twice the pages' width each side, their height above and below).
    CRect GetExtentRect() const;

    // ISpread. Joining a document joins its object trees (and leaves the
    // previous one's).
    Spread* GetSpreadObject() override { return this; }
    int GetIndex() const override { return m_index; }
    void SetIndex(int index) override { m_index = index; }
    void SetDocument(KendrelDoc* document) override;
    void LeaveDocument() override;
    bool IsEffectsDone() const override { return IsEffectDone(); }
    CObject* RunDueEffects(int resolution) override { return RunDueEffectUpdate(resolution, false); }
    void ResetEffects(bool rearm) override;
    std::wstring GetSitePageFileName() const override;
    void SetSitePageFileName(const std::wstring& name) override;
    std::wstring GetSitePageTitle() const override;
    void SetSitePageTitle(const std::wstring& title) override;
    std::wstring GetSitePageName() const override;
    void SetSitePageName(const std::wstring& name) override;

    // A layer becomes a child; any other object goes to the top layer (to
    // the spread itself only while it has no layer).
    void AppendChild(Tree* node) override;
    void PrependChild(Tree* node) override;

    // --- Layers, walked from the bottom, stopping at the first child that is
    // not a layer ---
    Layer* GetFirstLayer() const;
    Layer* GetNextLayer(const Layer* layer) const;
    Layer* GetTopLayer() const;
    // The layer below the given one; the top layer for null.
    Layer* GetPreviousLayer(const Layer* layer) const;
    // Null past the last layer.
    Layer* GetLayer(int index) const;
    using DrawObject::GetLayer;
    // All layers, or the plain ones (no per-page masters) only.
    int GetLayerCount(bool excludeMasterLayers = false) const;
    // Hint 61 to the document, then every child is removed and deleted.
    void RemoveAllLayers();
    // The first layer whose settings are primary.
    Layer* GetPrimaryLayer() const;
    // Not for masters: the objects of the other plain layers join the primary
    // one (those below in front of its own, those above after them, each in
    // its order) and the emptied layers go. Master layers stay.
    void MergeLayersIntoPrimary();
    // After loading: the layers merged as above.
    void OnLoaded() override;
    void NotifySpreadLoaded() override { NotifyLoaded(); }
    void RemoveEmptyObjects() override { RemoveEmptyChildren(); }
    // Case-sensitive.
    Layer* FindLayerByName(const std::wstring& name) const;
    // The first layer with the same settings record or equal settings.
    Layer* FindLayerByInfo(const LayerInfo* info) const;
    // "Layer n" (or "Master Layer n") with the first n from 1 no layer uses.
    std::wstring MakeUniqueLayerName(bool masterKind) const;
    // No layer holds a page object.
    bool IsEmpty() const override;

    // --- Masters under the pages ---
    // The first master of page 0 over the layers; null for the pasteboard.
    Spread* GetFirstPageMaster() const;
    // The same, stopping at the first primary layer.
    Spread* GetFirstPageMasterBelowPrimary() const;
    // Whether any slot holds the master (any master for null). A spread that
    // is not a master spread is never used.
    bool UsesMasterSpread(const Spread* master) const;
    Layer* FindLayerWithMaster(const Spread* master, int pagePosition) const;
    // The document's masters, in master order, that no layer uses for that
    // page (for any page with -1).
    std::vector<Spread*> CollectFreeMasters(int pagePosition) const;
    Spread* FindFirstFreeMaster(int pagePosition) const;
    // On a master: the objects of its bottom layer are offset by how much the
    // page spread's first page is larger than the master's ((0, 0) for none).
    void SetMasterAttachOffsets(const Spread* pageSpread);

    // --- Pages, in page order ---
    int GetPageCount() const override { return static_cast<int>(m_pages.size()); }
    int CountObjects() const override;
    // Throws std::invalid_argument for a position out of range.
    Page* GetPage(int position) const;
    int IndexOfPage(const Page* page) const;
    // Takes the page (a default page for null); position -1 appends. Every
    // layer gets a per-page master slot there; with a master, the page shows
    // it through the bottom master layer, made when no layer has masters.
    Page* InsertPage(std::unique_ptr<Page> page, Spread* master, int position = -1);
    // The page leaves with its master slots; the caller owns it.
    std::unique_ptr<Page> RemovePage(int position);

    // --- Ruler guides over the layers ---
    // The guide of that direction (vertical: compared with x, else with y)
    // nearest the point and nearer than the tolerance, over the visible,
    // unlocked layers from the bottom; at equal distance the first met.
    bool FindNearestGuide(bool vertical, int32_t x, int32_t y, int32_t tolerance, Layer*& layer, int& index) const;
    // From the centre of the pages, widened to take in every guide of every layer.
    CRect GetGuidesExtent() const;
    // How far both guide lists of every layer widen a guide's strip (one
    // view pixel in document units, from the guide tool).
    void SetGuideTolerance(int32_t distance);

    // --- Page geometry (spread coordinates) ---
    // Empty past the last page.
    CRect GetPageRect(int position) const;
    // Throws std::invalid_argument for a position out of range.
    CRect GetPageRectAt(int position) const;
    // The union of all pages.
    CRect GetPagesRect() const;
    // The page grown by the document layout's bleed on its outer edges only
    // (the first page's left, the last page's right; across for stacked
    // pages); empty past the last page.
    CRect GetPageBleedRect(int position) const;
    CRect GetPagesBleedRect() const;
    CSize GetFirstPageSize() const;
    bool IsFirstPageLandscape() const;
    // The pages side by side from (0, 0), or one above the other when the
    // document's model stacks pages; landscape exchanges each page's extents.
    void LayoutPages(int32_t width, int32_t height, bool landscape);
    // Every page takes the size, keeping its place counted in page sizes.
    void ResizePages(int32_t width, int32_t height, bool landscape, bool swapAxes);
    // The size and orientation of the other spread's first page (nothing
    // when it has no page).
    void TakeFirstPageSize(const Spread& other);
    // The first page holding the point; -1 when none.
    int FindPageIndexAtPoint(CPoint point) const;
    // The page the rectangle overlaps most (the earlier on a tie); without
    // overlap, the page whose centre is nearest the rectangle's; -1 without
    // pages.
    int FindPageIndexOfRect(const CRect& rect) const;
    // As the rest of the program asks: the fixed page while the page-number
    // context is fixed; a master answers -1 unless evenForMaster.
    int GetPageIndexAtPoint(CPoint point, bool evenForMaster) const;
    int GetPageIndexOfRect(const CRect& rect, bool evenForMaster) const;
    int GetPageIndexOfObject(DrawObject* object, bool evenForMaster) const;
    Page* GetPageOfObject(DrawObject* object) const;

    // --- Page-number context ---
    // Fixed while a master is drawn or exported under a page: (spread value,
    // page value). (-1, -1, false) releases it. Returns the page value.
    int SetPageNumbering(int spreadValue, int pageValue, bool fixed);
    void GetPageNumbering(int& spreadValue, int& pageValue, bool& fixed) const override;
    // The spread value page numbering uses: the fixed one, else the index
    // (-1 for masters and the pasteboard).
    int GetPageNumberIndex() const;
    // The number of the spread's first page; -1 without document or model.
    int GetFirstPageNumber() const;

    // --- Page hints: notes pinned on the pages, owned by the spread. Each
    // change but a silent add sends hint 0 to the document ---
    void AddPageHint(std::unique_ptr<CPageHint> hint, bool notify);
    // Takes the hint out undeleted (the caller owns it); null when absent.
    std::unique_ptr<CPageHint> RemovePageHint(const CPageHint* hint);
    void DeletePageHint(int position);
    // The new hint takes the old one's place (appended when the old one is
    // absent); the old one is handed back.
    std::unique_ptr<CPageHint> ReplacePageHint(const CPageHint* oldHint, std::unique_ptr<CPageHint> newHint);
    void DeleteAllPageHints();
    // The count when absent.
    int IndexOfPageHint(const CPageHint* hint) const;
    // Throws std::out_of_range for a position out of range.
    CPageHint* GetPageHint(int position) const;
    int GetPageHintCount() const { return static_cast<int>(m_pageHints.size()); }
    void DrawPageHints(OrvelGDI::CRenderContext& rc) const;

    // --- Text wrap: which objects the text frames flow around, the masters
    // under each frame's page included ---
    // Every frame of the spread (all, or no list), else the listed frames,
    // takes the spread's wrap shapes and its page's master shapes, and is
    // composed again. A master passes a full update on to the page spreads
    // that show it.
    void UpdateTextWrap(bool all, const std::vector<IWrapFrame*>* frames);
    // Only the frames inside the object unless a wrap shape is among it.
    void UpdateTextWrapForObject(DrawObject* object);
    // The same for the objects of the selection on this spread; null: all.
    void UpdateTextWrapForSelection(const Selection* selection);
    // The document's text-wrap hint: a Selection, or null for all.
    void UpdateTextWrapFor(CObject* selection) override;

    // Composes every story of the spread again, once per story, so that
    // page-number fields show the current numbering (the caller fixes the
    // page-number context first on a master); then the due effects run.
    void UpdateStories();

    // The first data-merge area on the spread's pages; none when the spread
    // is itself one.
    DrawObject* FindMergeArea();
    // Appends the merge areas and merged HTML fragments of the pages, in
    // drawing order.
    void CollectMergeObjects(std::vector<DrawObject*>& objects);

    // Adds every object of the spread that bears the label to the selection;
    // answers the selection's size.
    int FindObjectsByLabel(const std::wstring& label, Selection& selection);

private:
    void ReadPages(IClassProperty* bag);
    void SerializeOlderLayers(CArchive& ar, bool loading);
    void GiveLayersPageSlots();
    void NotifyPageHints() const;
    void SerializePageHints(CArchive& ar);
    void WritePageHints(IClassProperty* bag) const;
    // False when an entry was not a page hint.
    bool ReadPageHints(IClassProperty* bag);

    KendrelDoc* m_document = nullptr; // not owned
    std::vector<std::unique_ptr<Page>> m_pages;
    int m_index = -1;
    int m_pageNumberPage = -1;
    int m_pageNumberSpread = -1;
    bool m_pageNumberFixed = false;
    bool m_suppressRemovalHint = false;
    std::unique_ptr<WebPageProperties> m_webPageProperties;
    std::wstring m_legacyText;
    bool m_includeByDefault = true;
    std::array<uint64_t, 2> m_identifier{};
    std::wstring m_masterSpreadName;
    std::wstring m_templateKey;
    std::vector<std::unique_ptr<CPageHint>> m_pageHints;
};
