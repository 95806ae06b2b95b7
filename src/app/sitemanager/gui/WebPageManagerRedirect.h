#pragma once
// The Site Manager's "Redirect" tab: each page's redirect link (chosen with
// a double-click, or for the ticked rows from the footer), its delay, its
// condition and the screen size the size conditions compare with.
#include "app/sitemanager/WebPageManagerRedirectRows.h"
#include "app/sitemanager/gui/WebPageManagerRowsPage.h"

#include <functional>
#include <memory>

class WebPageManagerRedirect : public WebPageManagerRowsPage<WebPageManagerRedirectRows> {
public:
    enum { kPageCol, kLinkCol, kDelayCol, kConditionCol, kWidthCol, kHeightCol, kColumns };
    static constexpr int kTemplate = 10755;

    WebPageManagerRedirect(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    void ChooseLink(int row);
    void FooterLink();
    bool FooterNumber(int column, const wxString& text);
    bool FooterCondition(int condition);

protected:
    void InsertColumns() override;
    void FillRow(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;

private:
    bool Choose(const Hyperlink* current, std::unique_ptr<Hyperlink>& chosen);
};
