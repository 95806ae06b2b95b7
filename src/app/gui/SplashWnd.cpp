#include "app/gui/SplashWnd.h"

#include "platform/common/OCResString.h"

#include <wx/app.h>
#include <wx/frame.h>

namespace {
SplashWnd* g_showing = nullptr;
bool g_wanted = false;
constexpr int kCheckMs = 750;
} // namespace

SplashWnd::SplashWnd(wxWindow* parent) : AboutDlg(parent, wxBORDER_SIMPLE | wxFRAME_TOOL_WINDOW | wxSTAY_ON_TOP)
{
    SetName("Splash");
    SetTitle(wxString(OCResString(5779).AsCString()));
    // Hides itself once the main window exists.
    m_timer.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
        if (top && top != g_showing && top->IsShown())
            HideSplash();
    });
    m_timer.Start(kCheckMs);
}

SplashWnd::~SplashWnd()
{
    m_timer.Stop();
    if (g_showing == this)
        g_showing = nullptr;
}

void SplashWnd::SetWanted(bool wanted)
{
    g_wanted = wanted;
    if (!wanted)
        HideSplash();
}

bool SplashWnd::IsWanted()
{
    return g_wanted;
}

SplashWnd* SplashWnd::GetShowing()
{
    return g_showing;
}

void SplashWnd::ShowSplash(wxWindow* parent)
{
    if (!g_wanted || g_showing)
        return;
    g_showing = new SplashWnd(parent);
    g_showing->wxDialog::Show();
    g_showing->Update();
}

void SplashWnd::HideSplash()
{
    SplashWnd* splash = g_showing;
    if (!splash)
        return;
    g_showing = nullptr;
    splash->m_timer.Stop();
    splash->wxDialog::Hide();
    splash->Destroy();
    if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr; top && top != splash)
        top->Update();
}

void SplashWnd::RepaintSplash()
{
    if (g_showing) {
        g_showing->Refresh();
        g_showing->Update();
    }
}

bool SplashWnd::PreTranslateMessage(const wxEvent& event)
{
    if (!g_showing)
        return false;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN) {
        SetWanted(false);
        return true;
    }
    return false;
}
