#pragma once
// The Site Manager's "Page Properties" tab: navigation, alignment, size in
// pixels and selection colour of every page, row by row or for the ticked
// rows from the footer.
#include "app/sitemanager/WebPageManagerGeneralRows.h"
#include "app/sitemanager/gui/WebPageManagerRowsPage.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

class WebPageManagerGeneral : public WebPageManagerRowsPage<WebPageManagerGeneralRows> {
public:
    // Grid columns.
    enum { kPageCol, kNavigationCol, kAlignmentCol, kWidthCol, kHeightCol, kColourCol, kColumns };
    static constexpr int kTemplate = 10753;

    WebPageManagerGeneral(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    // The footer: each changes every ticked row.
    void FooterNavigation(bool on);
    void FooterAlignment(int alignment);
    bool FooterSize(bool width, const wxString& text);
    void FooterColour(uint32_t colour);
    // The colour cell's chooser for one row.
    void ChooseColour(int row);

protected:
    void InsertColumns() override;
    void FillRow(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;
};
