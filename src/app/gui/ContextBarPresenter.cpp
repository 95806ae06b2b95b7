#include "app/gui/ContextBarPresenter.h"

#include "app/gui/WxCommandIds.h"
#include "tools/ContextBarCombo.h"
#include "tools/ContextBarEdit.h"
#include "tools/ContextToolBar.h"
#include "tools/ToolManager.h"

#include <wx/aui/auibar.h>
#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

ContextBarPresenter::ContextBarPresenter(std::vector<unsigned> fixed, Icon icon, Tip tip)
    : m_fixed(std::move(fixed)), m_icon(std::move(icon)), m_tip(std::move(tip))
{
}

ContextBarPresenter::~ContextBarPresenter() = default;

std::vector<unsigned> ContextBarPresenter::Layout(const std::vector<unsigned>& fixed, const ContextToolBar* tool)
{
    std::vector<unsigned> ids;
    auto separator = [&ids] {
        if (!ids.empty() && ids.back() != 0)
            ids.push_back(0);
    };
    for (unsigned id : fixed)
        id == 0 ? separator() : ids.push_back(id);
    if (tool) {
        separator();
        for (const ContextBarControl& control : tool->GetControls()) {
            if (control.id == 0) {
                separator();
                continue;
            }
            if (control.beginGroup)
                separator();
            ids.push_back(control.id);
        }
    }
    if (!ids.empty() && ids.back() == 0)
        ids.pop_back();
    return ids;
}

bool ContextBarPresenter::Sync(wxAuiToolBar* bar, const KendrelView* view)
{
    ToolManager* tools = view ? ToolManager::Of(view) : nullptr;
    return Sync(bar, tools ? &tools->GetContextToolBar() : nullptr, tools);
}

bool ContextBarPresenter::Sync(wxAuiToolBar* bar, ContextToolBar* controls, const void* owner)
{
    if (!bar)
        return false;
    const unsigned layout = controls ? controls->GetLayoutCount() : 0;
    if (bar == m_lastBar && owner == m_lastOwner && layout == m_lastLayout) {
        RefreshValues();
        return false;
    }
    m_lastBar = bar;
    m_lastOwner = owner;
    m_lastLayout = layout;
    DestroyShown();
    bar->ClearTools();
    for (unsigned id : Layout(m_fixed, controls)) {
        if (id == 0) {
            bar->AddSeparator();
            continue;
        }
        const ContextBarControl* control = controls ? controls->Find(id) : nullptr;
        if (control && control->type == ContextBarControl::kLabel) {
            if (const auto* label = dynamic_cast<const ContextBarLabel*>(control->custom.get())) {
                bar->AddLabel(WxCommandIds::ToWx(id), wxString(label->GetText()));
                continue;
            }
        }
        if (control && control->custom) {
            if (wxControl* window = MakeWindow(bar, id, control->custom)) {
                bar->AddControl(window);
                continue;
            }
        }
        const wxString tip = m_tip ? m_tip(id) : wxString();
        bar->AddTool(WxCommandIds::ToWx(id), tip, m_icon ? m_icon(id) : wxBitmap(), tip);
    }
    bar->Realize();
    return true;
}

wxControl* ContextBarPresenter::MakeWindow(wxAuiToolBar* bar, unsigned id,
                                          const std::shared_ptr<ContextBarCustomControl>& control)
{
    const int wxId = WxCommandIds::ToWx(id);
    wxControl* window = nullptr;
    if (auto combo = std::dynamic_pointer_cast<ContextBarCombo>(control)) {
        wxArrayString items;
        for (const std::wstring& item : combo->GetItems())
            items.Add(wxString(item));
        auto* choice = new wxChoice(bar, wxId, wxDefaultPosition, wxDefaultSize, items);
        choice->SetSelection(combo->GetCurrent());
        // The handler holds the list so a choice that rebuilds the tool's
        // controls cannot free it mid-call.
        choice->Bind(wxEVT_CHOICE, [combo, choice, alive = m_alive](wxCommandEvent& event) {
            if (*alive && !combo->Select(event.GetSelection()))
                choice->SetSelection(combo->GetCurrent());
        });
        window = choice;
    } else if (auto edit = std::dynamic_pointer_cast<ContextBarEdit>(control)) {
        auto* text = new wxTextCtrl(bar, wxId, wxString(edit->GetText()), wxDefaultPosition, wxSize(72, -1),
                                    wxTE_PROCESS_ENTER);
        auto enter = [edit, text, alive = m_alive] {
            if (!*alive)
                return;
            const std::wstring typed = text->GetValue().ToStdWstring();
            if (typed != edit->GetText())
                edit->Enter(typed);
            text->ChangeValue(wxString(edit->GetText()));
        };
        text->Bind(wxEVT_TEXT_ENTER, [enter](wxCommandEvent&) { enter(); });
        text->Bind(wxEVT_KILL_FOCUS, [enter](wxFocusEvent& event) {
            enter();
            event.Skip();
        });
        window = text;
    }
    if (window) {
        const wxString tip = m_tip ? m_tip(id) : wxString();
        if (!tip.empty())
            window->SetToolTip(tip);
        m_shown.push_back({id, window, std::make_shared<bool>(true), control});
        window->Bind(wxEVT_DESTROY, [live = m_shown.back().live, window](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == window)
                *live = false;
            event.Skip();
        });
    }
    return window;
}

void ContextBarPresenter::DestroyShown()
{
    // The bar forgets its items without destroying their windows; those
    // already gone with a closed bar are left.
    *m_alive = false;
    m_alive = std::make_shared<bool>(true);
    for (Shown& shown : m_shown)
        if (*shown.live)
            shown.window->Destroy();
    m_shown.clear();
}

void ContextBarPresenter::RefreshValues()
{
    for (const Shown& shown : m_shown) {
        if (!*shown.live)
            continue;
        if (auto* combo = dynamic_cast<ContextBarCombo*>(shown.control.get())) {
            auto* choice = static_cast<wxChoice*>(shown.window);
            if (choice->GetSelection() != combo->GetCurrent())
                choice->SetSelection(combo->GetCurrent());
        } else if (auto* edit = dynamic_cast<ContextBarEdit*>(shown.control.get())) {
            auto* text = static_cast<wxTextCtrl*>(shown.window);
            const wxString value(edit->GetText());
            if (!text->HasFocus() && text->GetValue() != value)
                text->ChangeValue(value);
        }
    }
}

wxWindow* ContextBarPresenter::GetWindow(unsigned commandId) const
{
    for (const Shown& shown : m_shown)
        if (shown.id == commandId && *shown.live)
            return shown.window;
    return nullptr;
}
