#pragma once
// No two pages of a site may write the same HTML file: the document's pages
// and the site tree's pages of HTML code are checked against a name in a
// folder. Folders are given by their saved paths ("" the root, "a/b/");
// folder and file names are compared without regard to case, as servers
// that ignore case would see them.
#include <string>

class KendrelDoc;
class WebTreeHtmlPage;

class PageFileNameChecker {
public:
    explicit PageFileNameChecker(const KendrelDoc& document) : m_document(document) {}

    static bool IsSameFile(const std::wstring& folderA, const std::wstring& nameA, const std::wstring& folderB,
                           const std::wstring& nameB);
    // True when no page but the page at `ignoredPage` (-1 for none) and no
    // HTML page but `ignoredHtmlPage` writes `name` into `folder`. Otherwise
    // `message`, when given, gets the text that tells the user.
    bool CheckUnique(int ignoredPage, const WebTreeHtmlPage* ignoredHtmlPage, const std::wstring& name,
                     const std::wstring& folder, std::wstring* message = nullptr) const;

private:
    const KendrelDoc& m_document;
};
