#pragma once
// The Site Manager's "E-Commerce" tab: the site's shopping-cart links by
// page, with their kind, cart and account. Display shows an item, Modify
// chooses its link again, Delete removes it after asking; each change is
// an undo step of its own at once, so leaving the tab writes nothing.
#include "app/sitemanager/WebSiteManagerECommRows.h"
#include "app/sitemanager/gui/WebSiteManagerRowsPage.h"

#include <functional>

class WebSiteManagerEComm : public WebSiteManagerRowsPage<WebSiteManagerECommRows> {
public:
    static constexpr int kTemplate = 10818;

    WebSiteManagerEComm(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    void ShowRow(int row);
    bool ModifyRow(int row);
    bool DeleteRow(int row);
    // How the delete question is asked (a message box unless set).
    void SetAsker(std::function<bool(const std::wstring&)> ask) { m_ask = std::move(ask); }

protected:
    void InsertColumns() override;
    size_t Populate(bool firstTime) override;
    void FillRow(int row) override;
    std::wstring RowText(int row) override;
    void OnButton1(int row) override { ShowRow(row); }
    void OnButton2(int row) override { DeleteRow(row); }

private:
    std::function<bool(const std::wstring&)> m_ask;
};
