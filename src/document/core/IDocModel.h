#pragma once
// The document's page model as the document holds it: how the pages of the
// document map onto its spreads. Page indices are document-wide and 0-based;
// master pages are counted over the master spreads alone.
#include <memory>

class DrawObject;
class KendrelDoc;
class PageSize;
class Spread;

// The content of a model's pages and master pages, held page-relative while
// the document changes its model; only the model that made it reads it.
class IPageContent {
public:
    virtual ~IPageContent() = default;
};

class IDocModel {
public:
    virtual ~IDocModel() = default;

    virtual void SetDocument(KendrelDoc* document) = 0;
    // The document index of the spread's first page; -1 for a spread that is
    // none of the document's page or master spreads.
    virtual int GetFirstPageIndex(const Spread* spread) const = 0;
    // The number of the spread's first page as its texts show it: counted
    // from the spread's page-numbering value (its index when that is -1).
    virtual int GetFirstPageNumber(const Spread* spread) const = 0;
    // The spread that holds a document page, with the page's position in it.
    virtual Spread* GetSpreadOfPage(int pageIndex, int* pageInSpread) const = 0;
    // The document index of the page the object lies on (a spread answers
    // its first page); -1 when it lies on none of the document's pages.
    virtual int GetPageOfObject(DrawObject* object) const = 0;
    virtual int GetPageCount() const = 0;
    virtual int GetMasterPageCount() const = 0;
    // Gives a document without pages the model's default spreads (a new or
    // emptied document).
    virtual void BuildDefaultSpreads() {}

    // --- Change of model (the document builds the new one by class name) ---
    // The fold type of the folding models; the others have no sub-kind.
    virtual void SetSubKind(int /*subKind*/) {}
    // Takes every page's and master page's objects off their pages (the
    // spreads go); null when the model keeps nothing.
    virtual std::unique_ptr<IPageContent> CapturePageContent() { return nullptr; }
    // The model's default pages, at the size and orientation when a size is
    // given, then the captured masters and pages put back on them.
    virtual void RebuildPages(const PageSize* /*size*/, bool /*portrait*/, IPageContent* /*content*/)
    {
        BuildDefaultSpreads();
    }
};
