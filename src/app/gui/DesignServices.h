#pragma once
// What the page views need of the libraries above them, installed once at
// start-up: the tools and their window services, the command targets of
// every view with their dialogs and the system clipboard, and where the
// tools' warnings go.
class wxWindow;

void InstallDesignServices(wxWindow* mainWindow, bool wizardMode);
