#pragma once
// The Site Manager's "Hyperlink" tab: every link of the site by page and
// link type, with the columns of the type chosen (text links show their
// targets or their properties). Cells are edited in place; the footer sets
// a column of every ticked row that can take it. Modify chooses a row's
// link again, Delete takes it away. Everything is written when the tab is
// left, as one undo step.
#include "app/sitemanager/WebSiteManagerHyperlinkRows.h"
#include "app/sitemanager/gui/WebSiteManagerRowsPage.h"

class wxChoice;
class wxComboBox;
class wxStaticText;

class WebSiteManagerHyperlink : public WebSiteManagerRowsPage<WebSiteManagerHyperlinkRows> {
public:
    static constexpr int kTemplate = 10822;

    WebSiteManagerHyperlink(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    // The type and text-view choices, as the user makes them.
    void ChooseType(int type, int view);
    wxChoice* GetTypeChoice() const { return m_type; }
    wxChoice* GetViewChoice() const { return m_view; }
    // The footer: the column chosen for the ticked rows, and its value.
    void FooterSet(WebSiteManagerHyperlinkRows::Field field, const std::wstring& value);
    wxChoice* GetFooterField() const { return m_footerField; }
    void ShowRow(int row);
    bool ModifyRow(int row);
    bool DeleteRow(int row);
    // The grid column of a field in the current set, -1 when not shown.
    int ColumnOf(WebSiteManagerHyperlinkRows::Field field) const;

protected:
    void InsertColumns() override;
    size_t Populate(bool firstTime) override;
    void FillRow(int row) override;
    std::wstring RowText(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;
    void OnButton1(int row) override { ShowRow(row); }
    void OnButton2(int row) override { DeleteRow(row); }

private:
    void SetUpColumns();
    void FillFooterFields();
    void FillFooterValues();

    wxChoice* m_type = nullptr;
    wxStaticText* m_viewLabel = nullptr;
    wxChoice* m_view = nullptr;
    wxChoice* m_footerField = nullptr;
    wxComboBox* m_footerValue = nullptr;
    std::vector<WebSiteManagerHyperlinkRows::Field> m_footerFields;
};
