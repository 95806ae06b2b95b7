#pragma once
// What the page views need of the libraries above them, installed once at
// start-up: the tools and their window services, the command targets of
// every view with their dialogs and the system clipboard, and where the
// tools' warnings go.
#include "cmdtargets/ICommandPrompt.h"
#include "tools/cmd/ToolsCmdTarget.h"
#include "tools/picture/DecorationTool.h"

#include <optional>

class KendrelDoc;
class wxWindow;

void InstallDesignServices(wxWindow* mainWindow, bool wizardMode);

// The decoration tool's picture, asked as the insert commands ask; none when cancelled.
std::optional<DecorationTool::Choice> ChooseDecorationPicture(ICommandPrompt& prompt);
// Saves the kinds of defaults the Save Default Settings boxes name; true when something was saved.
bool SaveChosenDefaults(KendrelDoc& document, const ToolsCmdTarget::DefaultChoices& boxes);
