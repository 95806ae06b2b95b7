#include "app/gui/PageButtonsPane.h"

#include "document/tile/TileEngine.h"
#include "platform/classlib/CCmdUI.h"
#include "view/KendrelView.h"

#include <wx/button.h>
#include <wx/statusbr.h>

namespace {
// Each button points to the end of the bar it sits at, whatever the binding.
const wchar_t* const kGlyphs[] = {L"\u00AB", L"\u2039", L"\u203A", L"\u00BB"};
} // namespace

PageButtonsPane::PageButtonsPane(wxStatusBar* bar, int firstField, TipOf tipOf)
    : m_bar(bar), m_firstField(firstField), m_tipOf(std::move(tipOf))
{
    if (!m_bar)
        return;
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const uint32_t id = kButtons[i];
        m_buttons[i] = new wxButton(m_bar, wxID_ANY, kGlyphs[i], wxDefaultPosition, wxDefaultSize,
                                    wxBU_EXACTFIT | wxBORDER_NONE);
        m_buttons[i]->Disable();
        m_buttons[i]->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { Press(id); });
    }
    m_bar->Bind(wxEVT_SIZE, &PageButtonsPane::OnSize, this);
    Place();
}

PageButtonsPane::~PageButtonsPane()
{
    // The buttons are the bar's children and go with it.
    if (m_bar)
        m_bar->Unbind(wxEVT_SIZE, &PageButtonsPane::OnSize, this);
}

void PageButtonsPane::OnSize(wxSizeEvent& event)
{
    Place();
    event.Skip();
}

wxButton* PageButtonsPane::GetButton(uint32_t id) const
{
    for (size_t i = 0; i < kButtons.size(); ++i)
        if (kButtons[i] == id)
            return m_buttons[i];
    return nullptr;
}

int PageButtonsPane::FieldOf(uint32_t id) const
{
    for (int i = 0; i < static_cast<int>(kButtons.size()); ++i)
        if (kButtons[static_cast<size_t>(i)] == id)
            return m_firstField + i + (i >= 2 ? 1 : 0);
    return -1;
}

void PageButtonsPane::Place()
{
    for (uint32_t id : kButtons) {
        wxRect field;
        if (wxButton* button = GetButton(id); button && m_bar->GetFieldRect(FieldOf(id), field))
            button->SetSize(field);
    }
}

void PageButtonsPane::Update(KendrelView* view)
{
    m_view = view;
    const TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    for (uint32_t id : kButtons) {
        wxButton* button = GetButton(id);
        if (!button)
            continue;
        bool enabled = false;
        if (engine) {
            CCmdUI ui(id);
            view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
            enabled = ui.m_enabled.value_or(false);
            const wxString tip = m_tipOf ? m_tipOf(engine->GetStatusButtonCommand(id)) : wxString();
            if (button->GetToolTipText() != tip)
                button->SetToolTip(tip);
        }
        if (button->IsEnabled() != enabled)
            button->Enable(enabled);
    }
}

bool PageButtonsPane::Press(uint32_t id)
{
    TileEngine* engine = m_view ? m_view->GetTileEngine() : nullptr;
    TileModel* model = engine ? engine->GetModel() : nullptr;
    if (!model)
        return false;
    const int before = engine->GetCurrentIndex();
    // The engine takes the step buttons' commands without acting: a step is the model's.
    switch (engine->GetStatusButtonCommand(id)) {
    case TileEngine::kCmdNextPage:
        model->GoToNextPage();
        break;
    case TileEngine::kCmdPreviousPage:
        model->GoToPreviousPage();
        break;
    case TileEngine::kCmdFirstPage:
    case TileEngine::kCmdLastPage:
        m_view->OnCmdMsg(id, CN_COMMAND, nullptr);
        break;
    default:
        return false;
    }
    Update(m_view);
    return engine->GetCurrentIndex() != before;
}
