#pragma once
// The object that travels with the update hints 11 (pages inserted) and 12
// (pages removed): which pages changed. Built on the sender's stack, never
// stored; receivers find it by its run-time class.
#include "platform/classlib/CObject.h"

class KendrelDoc;

class PagesHint : public CObject {
    VT_DECLARE_DYNAMIC(PagesHint)

public:
    enum Hint : int { HINT_PAGES_INSERTED = 11, HINT_PAGES_REMOVED = 12 };

    PagesHint(KendrelDoc* document, bool wholeDocument, int firstPage, int count)
        : m_document(document), m_wholeDocument(wholeDocument), m_firstPage(firstPage), m_count(count)
    {
    }

    KendrelDoc* m_document;    // not owned
    bool m_wholeDocument;      // every page is affected
    int m_firstPage;           // 0-based document page index
    int m_count;
    bool m_masterPages = false; // the pages are master pages
};
