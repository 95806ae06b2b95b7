#pragma once
// What the page views need of the libraries above them, installed once at
// start-up: the tools and their window services, the command targets of
// every view with their dialogs and the system clipboard, and where the
// tools' warnings go.
#include "cmdtargets/ICommandPrompt.h"
#include "tools/cmd/ToolsCmdTarget.h"
#include "tools/picture/DecorationTool.h"

#include "view/ViewMenuItem.h"

#include <optional>
#include <string>
#include <vector>

class CommandBarTables;
class CRect;
class KendrelDoc;
class Spread;
class wxWindow;
namespace Story {
class CColumn;
}

void InstallDesignServices(wxWindow* mainWindow, bool wizardMode);
// The page view's popup menu of that name from the tables' popup menus; an
// object kind without a menu of its own gets the shapes' menu.
std::vector<ViewMenuItem> PopupMenuItems(const CommandBarTables& tables, const std::wstring& name);
// What a document asks of the libraries above it: where its text columns
// lie, and the refresh of every object's effects (hint 21). Set when the
// document gets its page view.
void InstallDocumentServices(KendrelDoc& document);
// The spread of the text object that holds the column and the dirty area
// on it; false when no object on a spread holds it.
bool LocateTextColumn(const Story::CColumn& column, const CRect& dirty, Spread*& spread, CRect& spreadRect);

// The decoration tool's picture, asked as the insert commands ask; none when cancelled.
std::optional<DecorationTool::Choice> ChooseDecorationPicture(ICommandPrompt& prompt);
// Saves the kinds of defaults the Save Default Settings boxes name; true when something was saved.
bool SaveChosenDefaults(KendrelDoc& document, const ToolsCmdTarget::DefaultChoices& boxes);
