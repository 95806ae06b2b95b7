#pragma once
// The Site Manager's "Site Checker" tab: the problems a scan of the site
// finds, by page and category. Scan looks again; Fix takes a broken link
// away (or tells the hint of a problem without a fix); the footer fixes
// every ticked problem at once. Each fix is an undo step at once.
#include "app/sitemanager/WebSiteManagerCheckerRows.h"
#include "app/sitemanager/gui/WebSiteManagerRowsPage.h"

#include <functional>

class wxChoice;
class wxTextCtrl;

class WebSiteManagerChecker : public WebSiteManagerRowsPage<WebSiteManagerCheckerRows> {
public:
    static constexpr int kTemplate = 10817;

    WebSiteManagerChecker(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    void ChooseCategory(int category);
    void Rescan();
    void ShowRow(int row);
    // Fixes the row's problem, or shows its hint; false when nothing changed.
    bool FixRow(int row);
    int FixTicked();
    wxChoice* GetCategoryChoice() const { return m_category; }
    // The text under the list: the chosen problem's hint or the scan's result.
    wxTextCtrl* GetMessage() const { return m_message; }

protected:
    void InsertColumns() override;
    size_t Populate(bool firstTime) override;
    void FillRow(int row) override;
    std::wstring RowText(int row) override;
    void OnButton1(int row) override { ShowRow(row); }
    void OnButton2(int row) override { FixRow(row); }

private:
    void TellScan();

    wxChoice* m_category = nullptr;
    wxTextCtrl* m_message = nullptr;
    bool m_keepScanMessage = false;
};
