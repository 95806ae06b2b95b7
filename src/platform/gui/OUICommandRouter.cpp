#include "platform/gui/OUICommandRouter.h"

#include "platform/classlib/CCmdTarget.h"
#include "platform/classlib/CCmdUI.h"

#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/window.h>

OUICommandRouter::OUICommandRouter(wxWindow* window, CCmdTarget* target, int firstId, int lastId,
                                   bool disableIfNoHandler)
    : m_window(window), m_target(target), m_firstId(firstId), m_lastId(lastId),
      m_disableIfNoHandler(disableIfNoHandler)
{
    m_window->Bind(wxEVT_MENU, &OUICommandRouter::OnCommand, this, m_firstId, m_lastId);
    m_window->Bind(wxEVT_UPDATE_UI, &OUICommandRouter::OnUpdate, this, m_firstId, m_lastId);
}

OUICommandRouter::~OUICommandRouter()
{
    m_window->Unbind(wxEVT_MENU, &OUICommandRouter::OnCommand, this, m_firstId, m_lastId);
    m_window->Unbind(wxEVT_UPDATE_UI, &OUICommandRouter::OnUpdate, this, m_firstId, m_lastId);
}

void OUICommandRouter::OnCommand(wxCommandEvent& event)
{
    if (!m_target || event.GetId() < 0 || !m_target->DoCommand(static_cast<uint32_t>(event.GetId())))
        event.Skip();
}

void OUICommandRouter::OnUpdate(wxUpdateUIEvent& event)
{
    if (!m_target || event.GetId() < 0) {
        event.Skip();
        return;
    }
    CCmdUI ui(static_cast<uint32_t>(event.GetId()));
    ui.DoUpdate(m_target, m_disableIfNoHandler);
    Apply(ui, event);
}

namespace {

// Only items that can show a check may be given one.
bool CanShowCheck(const wxUpdateUIEvent& event)
{
    wxObject* source = event.GetEventObject();
    // Asked of the object itself: the toolkit's cast trusts its class table
    // and then converts statically.
    if (auto* menu = dynamic_cast<wxMenu*>(source)) {
        const wxMenuItem* item = menu->FindItem(event.GetId());
        return item && item->IsCheckable();
    }
    if (auto* bar = dynamic_cast<wxToolBar*>(source)) {
        const wxToolBarToolBase* tool = bar->FindById(event.GetId());
        return tool && tool->CanBeToggled();
    }
    return true;
}

} // namespace

void OUICommandRouter::Apply(const CCmdUI& ui, wxUpdateUIEvent& event)
{
    if (ui.m_enabled)
        event.Enable(*ui.m_enabled);
    // The toolkit has no third state: indeterminate shows as checked.
    if (ui.m_check && CanShowCheck(event))
        event.Check(*ui.m_check != CCmdUI::Unchecked);
    if (ui.m_text)
        event.SetText(wxString(*ui.m_text));
}
