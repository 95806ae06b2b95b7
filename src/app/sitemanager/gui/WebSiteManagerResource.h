#pragma once
// The Site Manager's "Resource" tab: every use of a picture or file in the
// site, by page and by type, with its status, placement and sizes. Display
// shows the use; Make Embedded and Make Linked switch where its data lives,
// each an undo step at once.
#include "app/sitemanager/WebSiteManagerResourceRows.h"
#include "app/sitemanager/gui/WebSiteManagerRowsPage.h"

#include <functional>

class wxChoice;

class WebSiteManagerResource : public WebSiteManagerRowsPage<WebSiteManagerResourceRows> {
public:
    static constexpr int kTemplate = 10827;

    WebSiteManagerResource(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    void ChooseType(int type);
    wxChoice* GetTypeChoice() const { return m_type; }
    void ShowRow(int row);
    // False when refused (told through the teller).
    bool SetPlacement(int row, bool embedded);
    void SetTeller(std::function<void(const std::wstring&)> tell) { m_tell = std::move(tell); }

protected:
    void InsertColumns() override;
    size_t Populate(bool firstTime) override;
    void FillRow(int row) override;
    std::wstring RowText(int row) override;
    void OnButton1(int row) override { ShowRow(row); }

private:
    wxChoice* m_type = nullptr;
    std::function<void(const std::wstring&)> m_tell;
};
