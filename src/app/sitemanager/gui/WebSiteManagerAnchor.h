#pragma once
// The Site Manager's "Anchor" tab: the anchors set on the site's page
// objects, by page. The footer renames the ticked anchors and sets whether
// navigation lists them and under which title; Delete removes an anchor
// and says what becomes of the links to it. Everything is written when the
// tab is left, as one undo step.
#include "app/sitemanager/WebSiteManagerAnchorRows.h"
#include "app/sitemanager/gui/WebSiteManagerRowsPage.h"

#include <functional>

class WebSiteManagerAnchor : public WebSiteManagerRowsPage<WebSiteManagerAnchorRows> {
public:
    static constexpr int kTemplate = 10815;

    WebSiteManagerAnchor(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    void ShowRow(int row);
    // Renames the ticked rows with a name asked for until it is fit or the
    // user cancels; false when nothing was renamed.
    bool RenameTicked();
    bool DeleteRow(int row);
    void FooterInclude(bool include);
    void FooterTitle(const std::wstring& title);

    // How the name and the links' fate are asked (dialogs unless set):
    // the name in and out, false when cancelled; the link choice, -1 when
    // cancelled. Refusals are told through `tell`.
    void SetNameAsker(std::function<bool(std::wstring&)> ask) { m_askName = std::move(ask); }
    void SetLinkAsker(std::function<int()> ask) { m_askLinks = std::move(ask); }
    void SetTeller(std::function<void(const std::wstring&)> tell) { m_tell = std::move(tell); }

protected:
    void InsertColumns() override;
    size_t Populate(bool firstTime) override;
    void FillRow(int row) override;
    std::wstring RowText(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;
    void OnButton1(int row) override { ShowRow(row); }
    void OnButton2(int row) override { DeleteRow(row); }

private:
    void Tell(const std::wstring& text);

    std::function<bool(std::wstring&)> m_askName;
    std::function<int()> m_askLinks;
    std::function<void(const std::wstring&)> m_tell;
};
