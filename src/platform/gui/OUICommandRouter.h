#pragma once
// Connects a window's menu and tool commands, and their update-UI requests,
// to a chain of command targets. Commands no target handles go on to the
// toolkit's own handling.

#include <wx/event.h>

class CCmdTarget;
class CCmdUI;
class wxWindow;

class OUICommandRouter {
public:
    // Commands with ids in [firstId, lastId] go to `target` (may be null for
    // now). With disableIfNoHandler, a command that no target handles is
    // shown disabled.
    OUICommandRouter(wxWindow* window, CCmdTarget* target, int firstId, int lastId,
                     bool disableIfNoHandler = true);
    OUICommandRouter(const OUICommandRouter&) = delete;
    OUICommandRouter& operator=(const OUICommandRouter&) = delete;
    ~OUICommandRouter();

    void SetTarget(CCmdTarget* target) { m_target = target; }
    CCmdTarget* GetTarget() const { return m_target; }

    // Copies what the update handlers set into the toolkit's request.
    static void Apply(const CCmdUI& ui, wxUpdateUIEvent& event);

private:
    void OnCommand(wxCommandEvent& event);
    void OnUpdate(wxUpdateUIEvent& event);

    wxWindow* m_window;
    CCmdTarget* m_target;
    int m_firstId;
    int m_lastId;
    bool m_disableIfNoHandler;
};
