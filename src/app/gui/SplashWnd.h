#pragma once
// The start-up picture: the about box shown modelessly while the program
// starts. It goes once the main window exists, or at the first key or click.
#include "app/gui/AboutDlg.h"

#include <wx/timer.h>

class wxEvent;

class SplashWnd : public AboutDlg {
public:
    // Clearing the wish hides a splash that shows.
    static void SetWanted(bool wanted);
    static bool IsWanted();
    // Shows the splash when it is wanted and none shows.
    static void ShowSplash(wxWindow* parent);
    static void HideSplash();
    static void RepaintSplash();
    static SplashWnd* GetShowing();
    // A key or click while the splash shows hides it and is swallowed (true).
    static bool PreTranslateMessage(const wxEvent& event);

private:
    explicit SplashWnd(wxWindow* parent);
    ~SplashWnd() override;

    wxTimer m_timer;
};
