#pragma once
// Sets the text commands' dialog hooks to this folder's windows, shown over
// the program's main window. Run once at start-up.
void InstallTextCmdDialogs();
