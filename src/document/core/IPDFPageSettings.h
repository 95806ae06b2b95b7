#pragma once
// The document's PDF slideshow entries as the document sees them: one entry
// per slide, kept in step with the pages it inserts and removes.
#include <string>

class IPDFPageSettings {
public:
    virtual ~IPDFPageSettings() = default;

    virtual int GetCount() const = 0;
    virtual const std::wstring& GetMediaPathName() const = 0;
    // The entries of later pages move on by one; a new entry for the page.
    virtual void InsertPage(int pageIndex) = 0;
    // The page's entries go; those of later pages move back by one.
    virtual void RemovePage(int pageIndex) = 0;
    // One default entry per page.
    virtual void Reset(int pageCount) = 0;
};
