#pragma once
// The Site Manager's "Page Properties" tab: navigation, alignment, master
// pages, size in pixels and selection colour of every page, row by row or
// for the ticked rows from the footer.
#include "app/sitemanager/WebPageManagerGeneralRows.h"
#include "app/sitemanager/gui/SizeColourRowsPage.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

#include <functional>

class WebPageManagerGeneral : public SizeColourRowsPage<WebPageManagerGeneralRows> {
public:
    // Grid columns.
    enum { kPageCol, kNavigationCol, kAlignmentCol, kMastersCol, kWidthCol, kHeightCol, kColourCol, kColumns };
    // Asks for a page's masters front to back (the dialog unless set).
    using MasterChooser = std::function<bool(std::vector<int32_t>&)>;
    static constexpr int kTemplate = 10753;

    WebPageManagerGeneral(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    // The footer: each changes every ticked row.
    void FooterNavigation(bool on);
    void FooterAlignment(int alignment);
    void FooterMasters();
    // The master pages cell's chooser for one row.
    void ChooseMasters(int row);
    void SetMasterChooser(MasterChooser chooser) { m_chooseMasters = std::move(chooser); }

protected:
    void InsertColumns() override;
    void FillRow(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;

private:
    bool AskMasters(std::vector<int32_t>& order);

    MasterChooser m_chooseMasters;
};
