#include "app/gui/CommandBarBuilder.h"

#include "app/commandbars/CommandBarTables.h"
#include "app/gui/WxCommandIds.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/OCVersionString.h"

#include <wx/artprov.h>
#include <wx/aui/aui.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <system_error>

namespace {

wxString Expand(const std::wstring& text)
{
    return wxString(OCVersionString::Expand(text));
}

// Stock pictures for the commands that have one.
wxArtID StockArt(unsigned commandId)
{
    switch (commandId) {
    case 57600: return wxART_NEW;
    case 57601: return wxART_FILE_OPEN;
    case 57603: return wxART_FILE_SAVE;
    case 57604: return wxART_FILE_SAVE_AS;
    case 57635: return wxART_CUT;
    case 57634: return wxART_COPY;
    case 57637: return wxART_PASTE;
    case 57643: return wxART_UNDO;
    case 57644: return wxART_REDO;
    case 57670: return wxART_HELP;
    case 41680: return wxART_MINUS;
    case 41679: return wxART_PLUS;
    case 41528: return wxART_GO_BACK;
    case 41526: return wxART_GO_FORWARD;
    default: return wxArtID();
    }
}

} // namespace

CommandBarBuilder::CommandBarBuilder(const CommandBarTables& tables, IsHidden hidden, int iconSize)
    : m_tables(tables), m_hidden(std::move(hidden)), m_iconSize(iconSize)
{
}

std::string CommandBarBuilder::PaneName(unsigned barId)
{
    return "bar" + std::to_string(barId);
}

wxBitmap CommandBarBuilder::Icon(unsigned commandId) const
{
    const std::string size = std::to_string(m_iconSize);
    const auto file = OCAppPaths::GetDataFolder() / "icons" / (size + "x" + size) / (std::to_string(commandId) + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        wxBitmap bitmap(wxString(file.wstring()), wxBITMAP_TYPE_PNG);
        if (bitmap.IsOk())
            return bitmap;
    }
    const wxArtID art = StockArt(commandId);
    if (!art.empty()) {
        wxBitmap bitmap = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(m_iconSize, m_iconSize));
        if (bitmap.IsOk())
            return bitmap;
    }
    // Without a picture of its own a command shows its initial.
    wxBitmap bitmap(m_iconSize, m_iconSize);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(232, 236, 242)));
    dc.Clear();
    dc.SetPen(wxPen(wxColour(120, 130, 150)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, m_iconSize, m_iconSize);
    const std::wstring name = m_tables.GetCommandName(commandId);
    if (!name.empty()) {
        wxFont font = wxNORMAL_FONT->Bold();
        font.SetPixelSize(wxSize(0, m_iconSize * 2 / 3));
        dc.SetFont(font);
        dc.SetTextForeground(wxColour(40, 60, 100));
        const wxString letter(name.substr(0, 1));
        const wxSize extent = dc.GetTextExtent(letter);
        dc.DrawText(letter, (m_iconSize - extent.x) / 2, (m_iconSize - extent.y) / 2);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

namespace {

void FillMenu(const CommandBarTables& tables, const CommandBarBuilder::IsHidden& hidden, wxMenu* menu,
              const std::vector<MenuItemDef>& items, wxMenu*& recentMenu, wxMenu*& windowMenu)
{
    for (const MenuItemDef& item : items) {
        switch (item.kind) {
        case MenuItemDef::Kind::Separator:
            if (menu->GetMenuItemCount() > 0 && !menu->FindItemByPosition(menu->GetMenuItemCount() - 1)->IsSeparator())
                menu->AppendSeparator();
            break;
        case MenuItemDef::Kind::Submenu: {
            if (hidden && hidden(0, item.text))
                break;
            auto* sub = new wxMenu;
            FillMenu(tables, hidden, sub, item.items, recentMenu, windowMenu);
            if (item.role == L"recent")
                recentMenu = sub;
            else if (item.role == L"window")
                windowMenu = sub;
            menu->AppendSubMenu(sub, Expand(item.text));
            break;
        }
        case MenuItemDef::Kind::Command:
            if (hidden && hidden(item.commandId, item.text))
                break;
            menu->Append(WxCommandIds::ToWx(item.commandId), Expand(item.text));
            break;
        }
    }
}

} // namespace

wxMenuBar* CommandBarBuilder::BuildMenuBar(wxMenu*& recentMenu, wxMenu*& windowMenu) const
{
    recentMenu = windowMenu = nullptr;
    auto* bar = new wxMenuBar;
    for (const MenuItemDef& top : m_tables.GetMenuBar()) {
        if (top.kind != MenuItemDef::Kind::Submenu || (m_hidden && m_hidden(0, top.text)))
            continue;
        auto* menu = new wxMenu;
        FillMenu(m_tables, m_hidden, menu, top.items, recentMenu, windowMenu);
        bar->Append(menu, Expand(top.text));
    }
    return bar;
}

wxMenu* CommandBarBuilder::BuildFlyoutMenu(unsigned commandId) const
{
    const CommandBarControlDef* def = m_tables.FindControlClassForCommand(commandId);
    if (!def || !def->IsPopupClass())
        return nullptr;
    const FlyoutDef* flyout = m_tables.FindBarButtonTable(def->parameter);
    if (!flyout)
        return nullptr;
    auto* menu = new wxMenu;
    for (unsigned id : flyout->buttons) {
        if (id == 0) {
            menu->AppendSeparator();
            continue;
        }
        if (m_hidden && m_hidden(id, {}))
            continue;
        std::wstring text = m_tables.GetCommandText(id);
        if (text.empty())
            text = L"Command " + std::to_wstring(id);
        menu->Append(WxCommandIds::ToWx(id), Expand(text));
    }
    return menu;
}

wxString CommandBarBuilder::Tip(unsigned commandId) const { return Expand(m_tables.GetCommandName(commandId)); }

bool CommandBarBuilder::BuildToolbars(wxFrame* frame, wxAuiManager& manager) const
{
    int topRow = 0, leftRow = 0;
    int position = 0;
    for (const ToolbarDef& def : m_tables.GetToolbars()) {
        // Bar ids lie above the toolkit's window ids: bars are found by pane name.
        auto* bar = new wxAuiToolBar(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_OVERFLOW |
                                         (def.side == L"left" ? wxAUI_TB_VERTICAL : wxAUI_TB_HORIZONTAL));
        bar->SetToolBitmapSize(wxSize(m_iconSize, m_iconSize));
        for (unsigned id : def.buttons) {
            if (id == 0) {
                bar->AddSeparator();
                continue;
            }
            if (m_hidden && m_hidden(id, {}))
                continue;
            const int wxId = WxCommandIds::ToWx(id);
            const wxString tip = Tip(id);
            bar->AddTool(wxId, tip, Icon(id), tip);
            const CommandBarControlDef* control = m_tables.FindControlClassForCommand(id);
            if (control && control->DerivesFromPopup() && control->type == ControlType::SplitButtonPopup)
                bar->SetToolDropDown(wxId, true);
        }
        bar->Realize();

        wxAuiPaneInfo pane;
        pane.Name(PaneName(def.barId)).Caption(wxString(def.name)).ToolbarPane();
        if (def.side == L"left") {
            if (def.newRow)
                ++leftRow;
            pane.Left().Row(leftRow).Position(position++);
        } else {
            if (def.newRow) {
                ++topRow;
                position = 0;
            }
            pane.Top().Row(topRow).Position(position++);
        }
        if (def.floating) {
            const wxPoint origin = frame->GetPosition();
            pane.Float().FloatingPosition(origin.x + def.floatX, origin.y + def.floatY);
        }
        if (!def.customisable)
            pane.Gripper(false).Floatable(false).Movable(false);
        pane.Show(def.visible);
        if (!manager.AddPane(bar, pane))
            return false;
    }
    return true;
}
