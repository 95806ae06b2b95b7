#pragma once
// The tables the main frame builds its command bars from: which control
// each command gets, the flyouts of the split buttons, the tool bars and the
// menu bar, and the texts of the commands. They are data, read once from
// the files under data/commandbars/.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Control types and button styles as the bars number them.
enum class ControlType { Keep = 0, Button = 1, Popup = 2, SplitButtonPopup = 4 };
enum class ButtonStyle { Keep = 0, Caption = 1, Icon = 2, IconAndCaption = 3 };

struct CommandBarControlDef {
    // The control class by name: "popup" is the plain popup control;
    // "popupcolour" derives from it; other names are controls of their own.
    std::wstring controlClass;
    unsigned commandId = 0;
    ControlType type = ControlType::Keep;
    ButtonStyle style = ButtonStyle::Keep;
    int x = 0, y = 0, width = 0, height = 0;
    // For popups: the flyout id.
    unsigned parameter = 0;
    // Non-zero: a tool-bar-style flyout this many buttons wide; 0 a menu-style one.
    int flyoutColumns = 0;
    // For a popup without a flyout: the menu whose submenu fills it.
    std::wstring menu;
    int submenuIndex = 0;
    // Inside a menu the control is a plain button.
    bool menuButton = false;
    bool noTearOff = false;

    bool IsPopupClass() const { return controlClass == L"popup"; }
    bool DerivesFromPopup() const;
};

struct FlyoutDef {
    unsigned id = 0;
    std::wstring caption;
    std::vector<unsigned> buttons; // 0 is a separator
};

struct ToolbarDef {
    unsigned barId = 0;
    std::wstring name;
    // "top" or "left".
    std::wstring side;
    // Starts a new row of its side instead of joining the previous bar.
    bool newRow = false;
    bool visible = true;
    bool floating = false;
    // Floating position relative to the frame's top left.
    int floatX = 0, floatY = 0;
    bool customisable = true;
    std::vector<unsigned> buttons; // 0 is a separator
};

// One entry of a menu: a command, a separator, or a submenu.
struct MenuItemDef {
    enum class Kind { Command, Separator, Submenu };
    Kind kind = Kind::Command;
    unsigned commandId = 0;
    // The item's text; for a command without text of its own, the command's text.
    std::wstring text;
    // For a submenu: its name ("recent" and "window" are filled by the frame).
    std::wstring role;
    std::vector<MenuItemDef> items;
};

class CommandBarTables {
public:
    // Reads every table from the folder; false with `error` naming the file
    // and line when one is missing or wrong.
    bool Load(const std::filesystem::path& folder, std::wstring& error);
    // The tables shipped with the program (data/commandbars), read once.
    static const CommandBarTables& Shipped();

    // The first record of the command, or null.
    const CommandBarControlDef* FindControlClassForCommand(unsigned commandId) const;
    const FlyoutDef* FindBarButtonTable(unsigned flyoutId) const;
    const ToolbarDef* FindToolbar(unsigned barId) const;
    const std::vector<ToolbarDef>& GetToolbars() const { return m_toolbars; }
    const std::vector<MenuItemDef>& GetMenuBar() const { return m_menuBar; }
    // A popup menu of the page view by its name ("ShapeObjectPopupMenu"),
    // from popupmenus.txt; null when there is none.
    const MenuItemDef* FindPopupMenu(const std::wstring& name) const;
    // The menu text of a command ("&New"), empty when it has none.
    std::wstring GetCommandText(unsigned commandId) const;
    // The text without its '&' marks and shortcut, for tips.
    std::wstring GetCommandName(unsigned commandId) const;
    // The shortcut written after a tab in the command's text, or empty.
    std::wstring GetShortcut(unsigned commandId) const;

private:
    bool LoadCommands(const std::filesystem::path& file, std::wstring& error);
    bool LoadControls(const std::filesystem::path& file, std::wstring& error);
    bool LoadFlyouts(const std::filesystem::path& file, std::wstring& error);
    bool LoadToolbars(const std::filesystem::path& file, std::wstring& error);
    bool LoadMenus(const std::filesystem::path& file, std::vector<MenuItemDef>& bar, std::wstring& error);

    std::vector<CommandBarControlDef> m_controls;
    std::vector<FlyoutDef> m_flyouts;
    std::vector<ToolbarDef> m_toolbars;
    std::vector<MenuItemDef> m_menuBar;
    std::vector<MenuItemDef> m_popupMenus;
    std::map<unsigned, std::wstring> m_texts;
};
