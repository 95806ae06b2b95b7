#pragma once
// Builds the main frame's menu bar and tool bars from the command-bar
// tables; the frame handles the commands.
#include <functional>
#include <string>

class CommandBarTables;
class wxAuiManager;
class wxAuiToolBar;
class wxBitmap;
class wxFrame;
class wxMenu;
class wxMenuBar;
class wxString;

class CommandBarBuilder {
public:
    // Whether a control is hidden (optional features), by command id and caption.
    using IsHidden = std::function<bool(unsigned commandId, const std::wstring& caption)>;

    CommandBarBuilder(const CommandBarTables& tables, IsHidden hidden, int iconSize);

    // The menu bar; `recentMenu` and `windowMenu` receive the submenus the frame fills.
    wxMenuBar* BuildMenuBar(wxMenu*& recentMenu, wxMenu*& windowMenu) const;
    // Adds every tool bar to the frame's manager; false when one could not be made.
    bool BuildToolbars(wxFrame* frame, wxAuiManager& manager) const;
    // The menu of a split button's flyout, or null.
    wxMenu* BuildFlyoutMenu(unsigned commandId) const;
    // The icon of a command at the bars' size.
    wxBitmap Icon(unsigned commandId) const;
    // The tip of a command's button.
    wxString Tip(unsigned commandId) const;

    // The pane name of a tool bar in the manager.
    static std::string PaneName(unsigned barId);

private:
    const CommandBarTables& m_tables;
    IsHidden m_hidden;
    int m_iconSize;
};
