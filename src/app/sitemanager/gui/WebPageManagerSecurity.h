#pragma once
// The Site Manager's "Security" tab: whether each page asks its visitors
// to log in, and the user group that lets them in; the footer protects or
// frees the ticked rows.
#include "app/sitemanager/WebPageManagerSecurityRows.h"
#include "app/sitemanager/gui/WebPageManagerRowsPage.h"

class WebPageManagerSecurity : public WebPageManagerRowsPage<WebPageManagerSecurityRows> {
public:
    enum { kPageCol, kProtectedCol, kGroupCol, kColumns };
    static constexpr int kTemplate = 10758;

    WebPageManagerSecurity(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    void FooterProtected(bool on);

protected:
    void InsertColumns() override;
    void FillRow(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;
};
