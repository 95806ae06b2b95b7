#pragma once
// Sets or clears the page-number format of one page; each run exchanges the
// page's format with the held one.
#include "commands/DocumentCmd.h"

#include <memory>

class KendrelDoc;
class PageNumberFormat;

class PageNumberCmd : public DocumentCmd {
public:
    // Null clears the page's format.
    PageNumberCmd(KendrelDoc* document, int pageIndex, const PageNumberFormat* format);
    ~PageNumberCmd() override;
    std::wstring GetDescription(int) const override { return L"Change Page Number Format"; }
    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

private:
    KendrelDoc* m_document; // not owned
    int m_pageIndex;
    std::unique_ptr<PageNumberFormat> m_format;
};
