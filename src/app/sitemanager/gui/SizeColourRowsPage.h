#pragma once
// A General tab's size and selection colour: the footer boxes and button
// for the ticked rows and the colour cell's chooser, over rows that offer
// the width, height and colour edits.
#include "app/sitemanager/gui/SizeColourFooter.h"
#include "app/sitemanager/gui/WebPageManagerRowsPage.h"
#include "cmdtargets/ICommandPrompt.h"

template <class Rows>
class SizeColourRowsPage : public WebPageManagerRowsPage<Rows> {
public:
    using WebPageManagerRowsPage<Rows>::WebPageManagerRowsPage;

    // The footer: each changes every ticked row.
    bool FooterSize(bool width, const wxString& text)
    {
        const std::wstring typed = text.ToStdWstring();
        const bool accepted = width ? this->m_rows.SetWidthOfTicked(typed) : this->m_rows.SetHeightOfTicked(typed);
        this->ShowAllRows();
        return accepted;
    }
    void FooterColour(uint32_t colour)
    {
        this->m_rows.SetSelectionColourOfTicked(colour);
        this->ShowAllRows();
    }
    // The colour cell's chooser for one row.
    void ChooseColour(int row)
    {
        uint32_t colour = this->Row(row).selectionColour;
        if (!CommandPrompt().ChooseColour(colour))
            return;
        this->m_rows.SetSelectionColour(static_cast<size_t>(row), colour);
        this->FillRow(row);
    }

protected:
    // The footer's controls, and a double-click on the colour column choosing.
    void AddSizeColourControls(int colourColumn)
    {
        SizeColourFooter::Add(
            this, this->GetFooter(), [this](bool width, const wxString& text) { return FooterSize(width, text); },
            [this](uint32_t colour) { FooterColour(colour); });
        this->BindChooser(colourColumn, [this](int row) { ChooseColour(row); });
    }
};
