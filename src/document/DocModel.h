#pragma once
// The document's page model. The multiple-page model numbers pages through
// the spreads in order: a spread's first page follows the pages of every
// spread before it. Master pages are numbered the same way over the masters.
#include "document/core/IDocModel.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

class DocModel : public CObject, public IDocModel, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(DocModel)

public:
    void SetDocument(KendrelDoc* document) override { m_document = document; }
    KendrelDoc* GetDocument() const { return m_document; }

    int GetFirstPageIndex(const Spread* spread) const override;
    int GetFirstPageNumber(const Spread* spread) const override;
    Spread* GetSpreadOfPage(int pageIndex, int* pageInSpread) const override;
    int GetPageOfObject(DrawObject* object) const override;
    int GetPageCount() const override;
    int GetMasterPageCount() const override;
    // One spread of one default page.
    void BuildDefaultSpreads() override;

    // The binding ("Binding", default 0).
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override;

    // 1: the first page of a spread lies on the right.
    int GetBinding() const { return m_binding; }
    void SetBinding(int binding) { m_binding = binding; }
    // Whether the pages of a spread lie one above the other.
    virtual bool StacksPages() const { return false; }

private:
    // The pages of the first count spreads of the page or master list.
    int PagesBefore(int count, bool master) const;

    KendrelDoc* m_document = nullptr; // not owned
    int m_binding = 0;
};

class DocModelMultiple : public DocModel {
    VT_DECLARE_DYNCREATE(DocModelMultiple)
};
