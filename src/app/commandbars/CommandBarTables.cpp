#include "app/commandbars/CommandBarTables.h"

#include "platform/common/OCAppPaths.h"
#include "platform/common/OCStringConv.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <mutex>

namespace {

// One line's tokens: words, and "quoted texts" in which \t, \" and \\ are escapes.
bool Tokenise(const std::string& line, std::vector<std::string>& tokens)
{
    tokens.clear();
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size()) {
                    d = line[i++];
                    if (d == 't')
                        d = '\t';
                }
                text += d;
            }
            if (!closed)
                return false;
            tokens.push_back("\"" + text);
        } else {
            const size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                ++i;
            tokens.push_back(line.substr(start, i - start));
        }
    }
    return true;
}

bool IsText(const std::string& token)
{
    return !token.empty() && token[0] == '"';
}

std::wstring Text(const std::string& token)
{
    return OCFromUtf8(IsText(token) ? token.substr(1) : token);
}

bool Number(const std::string& token, long long& value)
{
    if (token.empty() || IsText(token))
        return false;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool Id(const std::string& token, unsigned& value)
{
    long long n = 0;
    if (!Number(token, n) || n < 0 || n > 0xFFFF)
        return false;
    value = static_cast<unsigned>(n);
    return true;
}

// Reads the file line by line; `row` answers false for a wrong line.
bool ReadLines(const std::filesystem::path& file, std::wstring& error,
               const std::function<bool(const std::vector<std::string>&)>& row)
{
    std::ifstream in(file);
    if (!in) {
        error = OCFromPath(file) + L": cannot be read";
        return false;
    }
    std::string line;
    std::vector<std::string> tokens;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!Tokenise(line, tokens) || (!tokens.empty() && !row(tokens))) {
            error = OCFromPath(file) + L":" + std::to_wstring(number) + L": not understood";
            return false;
        }
    }
    return true;
}

// "name=value" options after the fixed fields.
bool Option(const std::string& token, std::string& name, std::string& value)
{
    const size_t eq = token.find('=');
    if (eq == std::string::npos || IsText(token))
        return false;
    name = token.substr(0, eq);
    value = token.substr(eq + 1);
    return true;
}

} // namespace

bool CommandBarControlDef::DerivesFromPopup() const
{
    return controlClass == L"popup" || controlClass == L"popupcolour";
}

bool CommandBarTables::Load(const std::filesystem::path& folder, std::wstring& error)
{
    *this = CommandBarTables();
    return LoadCommands(folder / "commands.txt", error) && LoadControls(folder / "controls.txt", error) &&
           LoadFlyouts(folder / "flyouts.txt", error) && LoadToolbars(folder / "toolbars.txt", error) &&
           LoadMenus(folder / "menus.txt", m_menuBar, error) &&
           // The page view's popup menus are optional: without them the
           // objects offer no menu.
           (!std::filesystem::exists(folder / "popupmenus.txt") ||
            LoadMenus(folder / "popupmenus.txt", m_popupMenus, error));
}

const MenuItemDef* CommandBarTables::FindPopupMenu(const std::wstring& name) const
{
    for (const MenuItemDef& menu : m_popupMenus)
        if (menu.text == name)
            return &menu;
    return nullptr;
}

const CommandBarTables& CommandBarTables::Shipped()
{
    static CommandBarTables tables;
    static std::once_flag once;
    std::call_once(once, [] {
        std::wstring error;
        // A broken installation shows bars without controls rather than none at all.
        if (!tables.Load(OCAppPaths::GetDataFolder() / "commandbars", error))
            tables = CommandBarTables();
    });
    return tables;
}

bool CommandBarTables::LoadCommands(const std::filesystem::path& file, std::wstring& error)
{
    return ReadLines(file, error, [this](const std::vector<std::string>& t) {
        unsigned id = 0;
        if (t.size() != 2 || !Id(t[0], id) || !IsText(t[1]))
            return false;
        m_texts.emplace(id, Text(t[1]));
        return true;
    });
}

bool CommandBarTables::LoadControls(const std::filesystem::path& file, std::wstring& error)
{
    return ReadLines(file, error, [this](const std::vector<std::string>& t) {
        CommandBarControlDef def;
        if (t.size() < 2 || !Id(t[0], def.commandId) || IsText(t[1]))
            return false;
        def.controlClass = Text(t[1]);
        for (size_t i = 2; i < t.size(); ++i) {
            std::string name, value;
            long long n = 0;
            if (!Option(t[i], name, value))
                return false;
            if (name == "menu") {
                def.menu = OCFromUtf8(value);
                continue;
            }
            if (name == "rect") {
                int r[4] = {};
                size_t pos = 0;
                for (int& v : r) {
                    const size_t comma = value.find(',', pos);
                    if (!Number(value.substr(pos, comma - pos), n))
                        return false;
                    v = static_cast<int>(n);
                    pos = comma == std::string::npos ? value.size() : comma + 1;
                }
                def.x = r[0], def.y = r[1], def.width = r[2], def.height = r[3];
                continue;
            }
            if (!Number(value, n))
                return false;
            if (name == "type" && (n == 0 || n == 1 || n == 2 || n == 4))
                def.type = static_cast<ControlType>(n);
            else if (name == "style" && n >= 0 && n <= 3)
                def.style = static_cast<ButtonStyle>(n);
            else if (name == "param")
                def.parameter = static_cast<unsigned>(n);
            else if (name == "columns" && n >= 0 && n < 64)
                def.flyoutColumns = static_cast<int>(n);
            else if (name == "submenu")
                def.submenuIndex = static_cast<int>(n);
            else if (name == "menubutton")
                def.menuButton = n != 0;
            else if (name == "notearoff")
                def.noTearOff = n != 0;
            else
                return false;
        }
        m_controls.push_back(std::move(def));
        return true;
    });
}

bool CommandBarTables::LoadFlyouts(const std::filesystem::path& file, std::wstring& error)
{
    return ReadLines(file, error, [this](const std::vector<std::string>& t) {
        FlyoutDef def;
        if (t.size() < 3 || !Id(t[0], def.id) || def.id == 0 || !IsText(t[1]))
            return false;
        def.caption = Text(t[1]);
        for (size_t i = 2; i < t.size(); ++i) {
            unsigned id = 0;
            if (!Id(t[i], id))
                return false;
            def.buttons.push_back(id);
        }
        m_flyouts.push_back(std::move(def));
        return true;
    });
}

bool CommandBarTables::LoadToolbars(const std::filesystem::path& file, std::wstring& error)
{
    return ReadLines(file, error, [this](const std::vector<std::string>& t) {
        ToolbarDef def;
        if (t.size() < 4 || !Id(t[0], def.barId) || !IsText(t[1]) || (t[2] != "top" && t[2] != "left"))
            return false;
        def.name = Text(t[1]);
        def.side = Text(t[2]);
        size_t i = 3;
        for (; i < t.size() && t[i] != ":"; ++i) {
            std::string name, value;
            if (t[i] == "newrow") {
                def.newRow = true;
            } else if (t[i] == "hidden") {
                def.visible = false;
            } else if (t[i] == "fixed") {
                def.customisable = false;
            } else if (Option(t[i], name, value) && name == "floating") {
                const size_t comma = value.find(',');
                long long x = 0, y = 0;
                if (comma == std::string::npos || !Number(value.substr(0, comma), x) || !Number(value.substr(comma + 1), y))
                    return false;
                def.floating = true;
                def.floatX = static_cast<int>(x);
                def.floatY = static_cast<int>(y);
            } else {
                return false;
            }
        }
        if (i == t.size())
            return false;
        for (++i; i < t.size(); ++i) {
            unsigned id = 0;
            if (!Id(t[i], id))
                return false;
            def.buttons.push_back(id);
        }
        m_toolbars.push_back(std::move(def));
        return true;
    });
}

bool CommandBarTables::LoadMenus(const std::filesystem::path& file, std::vector<MenuItemDef>& bar,
                                 std::wstring& error)
{
    // Open menus, innermost last; the bar itself is the bottom one.
    std::vector<std::vector<MenuItemDef>*> open{&bar};
    const bool read = ReadLines(file, error, [this, &open](const std::vector<std::string>& t) {
        std::vector<MenuItemDef>& into = *open.back();
        if (t[0] == "menu") {
            if (t.size() < 2 || t.size() > 3 || !IsText(t[1]))
                return false;
            MenuItemDef sub;
            sub.kind = MenuItemDef::Kind::Submenu;
            sub.text = Text(t[1]);
            if (t.size() == 3)
                sub.role = Text(t[2]);
            into.push_back(std::move(sub));
            open.push_back(&into.back().items);
            return true;
        }
        if (t[0] == "end") {
            if (t.size() != 1 || open.size() < 2)
                return false;
            open.pop_back();
            return true;
        }
        if (t[0] == "-") {
            if (t.size() != 1)
                return false;
            MenuItemDef separator;
            separator.kind = MenuItemDef::Kind::Separator;
            into.push_back(separator);
            return true;
        }
        // Only submenus sit on the bar itself.
        MenuItemDef item;
        if (open.size() < 2 || t.size() > 2 || !Id(t[0], item.commandId) || (t.size() == 2 && !IsText(t[1])))
            return false;
        item.text = t.size() == 2 ? Text(t[1]) : GetCommandText(item.commandId);
        if (item.text.empty())
            return false;
        into.push_back(std::move(item));
        return true;
    });
    if (read && open.size() != 1) {
        error = OCFromPath(file) + L": a menu is not closed";
        return false;
    }
    return read;
}

const CommandBarControlDef* CommandBarTables::FindControlClassForCommand(unsigned commandId) const
{
    for (const CommandBarControlDef& def : m_controls)
        if (def.commandId == commandId)
            return &def;
    return nullptr;
}

const FlyoutDef* CommandBarTables::FindBarButtonTable(unsigned flyoutId) const
{
    for (const FlyoutDef& def : m_flyouts)
        if (def.id == flyoutId)
            return &def;
    return nullptr;
}

const ToolbarDef* CommandBarTables::FindToolbar(unsigned barId) const
{
    for (const ToolbarDef& def : m_toolbars)
        if (def.barId == barId)
            return &def;
    return nullptr;
}

std::wstring CommandBarTables::GetCommandText(unsigned commandId) const
{
    const auto found = m_texts.find(commandId);
    return found == m_texts.end() ? std::wstring() : found->second;
}

std::wstring CommandBarTables::GetCommandName(unsigned commandId) const
{
    const std::wstring text = GetCommandText(commandId);
    std::wstring name;
    for (size_t i = 0; i < text.size() && text[i] != L'\t'; ++i) {
        if (text[i] == L'&') {
            if (i + 1 < text.size() && text[i + 1] == L'&')
                name += text[++i];
            continue;
        }
        name += text[i];
    }
    while (name.size() >= 3 && name.compare(name.size() - 3, 3, L"...") == 0)
        name.resize(name.size() - 3);
    return name;
}

std::wstring CommandBarTables::GetShortcut(unsigned commandId) const
{
    const std::wstring text = GetCommandText(commandId);
    const size_t tab = text.find(L'\t');
    return tab == std::wstring::npos ? std::wstring() : text.substr(tab + 1);
}
