#pragma once
// The rows of the Site Manager's Name tab: each page's name, whether its
// HTML title is the page name or a title of its own, that title, and the
// name of the file publishing writes. Edits stay in the rows until Apply
// writes one command per changed page, all in one undo step.
#include "app/sitemanager/SitePageRow.h"

#include <string>
#include <vector>

class KendrelDoc;

// One page's row.
struct WebPageManagerNamingRow : SitePageRow {
    std::wstring pageName;
    bool ownTitle = false;
    std::wstring htmlTitle; // as edited; shown only with ownTitle
    std::wstring fileName;
    // The title column's text: the title, or the page name it follows.
    const std::wstring& ShownTitle() const { return ownTitle ? htmlTitle : pageName; }
};

class WebPageManagerNamingRows : public SitePageRows<WebPageManagerNamingRow> {
public:
    using Row = WebPageManagerNamingRow;
    enum Column { kPage = 0, kPageName = 1, kTitleOption = 3, kTitle = 4, kFileName = 6 };


    void Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames);

    // Each answers false when refused: empty names and titles; file names
    // that name a folder or another page's file.
    bool SetPageName(size_t row, const std::wstring& name);
    void SetTitleOption(size_t row, bool ownTitle);
    bool SetTitle(size_t row, const std::wstring& title);
    bool SetFileName(size_t row, const std::wstring& name);
    // The footer: the title option and the title of every ticked row.
    void SetTitleOptionOfTicked(bool ownTitle);
    bool SetTitleOfTicked(const std::wstring& title);

    int Apply(KendrelDoc& document);

    static constexpr const wchar_t* kUndoDescription = L"Set Site Manager - Page Naming";

private:
    bool FileNameTaken(size_t row, const std::wstring& name) const;
};
