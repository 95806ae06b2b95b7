#pragma once
// The status bar's four page buttons around the page-number pane: to the
// first or last page at the ends, one page back or on beside the number.
// Which way each goes follows the active document's binding (the view's tile
// engine decides); each takes its enabled state and its tooltip from the
// command it stands for.
#include <wx/event.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <functional>

class KendrelView;
class wxButton;
class wxStatusBar;

class PageButtonsPane : public wxEvtHandler {
public:
    // The buttons' command ids, left to right.
    static constexpr std::array<uint32_t, 4> kButtons = {40977, 40976, 41161, 41162};
    using TipOf = std::function<wxString(unsigned commandId)>;

    // `firstField` is the status-bar field of the leftmost button; the page
    // pane sits between the second and the third.
    PageButtonsPane(wxStatusBar* bar, int firstField, TipOf tipOf);
    ~PageButtonsPane() override;

    // Enables the buttons and names them for the view's document; none disables them.
    void Update(KendrelView* view);
    // What a click on the button does; false when it did nothing.
    bool Press(uint32_t id);
    wxButton* GetButton(uint32_t id) const;
    // The field of a button (the page pane's field is firstField + 2).
    int FieldOf(uint32_t id) const;

private:
    void Place();
    void OnSize(wxSizeEvent& event);

    wxStatusBar* m_bar;
    int m_firstField;
    TipOf m_tipOf;
    KendrelView* m_view = nullptr;
    std::array<wxButton*, 4> m_buttons{};
};
