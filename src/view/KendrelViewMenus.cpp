// The page view's popup menus and its side of the rulers.
#include "view/KendrelView.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "platform/classlib/CCmdTarget.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/OCUnit.h"
#include "view/IViewHost.h"
#include "view/IViewTool.h"
#include "view/RulerTicks.h"
#include "view/ViewHints.h"

#include <cmath>

namespace {

KendrelView::MenuProvider& Provider()
{
    static KendrelView::MenuProvider provider;
    return provider;
}

enum : uint32_t {
    kCmdLockRulers = 40991,
    kCmdHideRulers = 40737,
};

constexpr int kRulerUnits[] = {1, 10, 0, 2, 3, 11, 4, 20};

using Item = KendrelView::MenuItem;

Item Command(uint32_t id, const wchar_t* text)
{
    Item item;
    item.id = id;
    item.text = text;
    return item;
}

Item Sub(const wchar_t* text, std::vector<Item> children)
{
    Item item;
    item.text = text;
    item.children = std::move(children);
    return item;
}

std::vector<Item> ViewMenu()
{
    return {
        Sub(L"&File", {Command(57600, L"&New"), Command(57601, L"&Open..."), Command(57602, L"&Close"),
                       Command(57603, L"&Save"), Command(57607, L"&Print...")}),
        Sub(L"&View", {Command(41527, L"Master Page &Manager..."), Command(41567, L"Site Structure..."), Item{},
                       Command(40318, L"&Studio Tabs"), Command(41521, L"&Guide Lines"),
                       Command(41517, L"&Frame Edges"), Command(41516, L"&Dot Grid"), Command(59392, L"&Toolbars")}),
        Command(40507, L"Preview in &Window"),
        Command(41555, L"Attach &HTML"),
        Command(41554, L"&Estimate Download Time"),
        Command(41559, L"Pa&ge Properties..."),
        Command(41524, L"&Master Page"),
        Command(41227, L"Snapping"),
        Command(41018, L"&Merge Repeating Areas to New Publication"),
        Command(40060, L"Set Object Order"),
        Item{},
        Command(57637, L"&Paste"),
        Command(57639, L"Paste &Special..."),
        Item{},
        Command(41476, L"&Options..."),
    };
}

} // namespace

void KendrelView::SetMenuProvider(MenuProvider provider)
{
    Provider() = std::move(provider);
}

void KendrelView::OnContextMenu(bool onRulers, CPoint screen)
{
    if (onRulers) {
        ShowRulersMenu();
        return;
    }
    std::wstring menu;
    if (m_tool) {
        if (m_tool->IsDragging())
            return;
        if (m_active)
            menu = m_tool->GetPopupMenu(screen);
        if (menu == IViewTool::kNoMenu)
            return;
    }
    ShowContextMenu(menu, screen);
}

void KendrelView::ShowContextMenu(const std::wstring& menu, CPoint screen)
{
    if (screen == CPoint(-1, -1)) {
        CPoint client(20, 20);
        if (m_tool && m_active && !m_tool->GetKeyboardMenuPoint(client))
            client = CPoint(20, 20);
        screen = m_host ? m_host->ClientToScreen(client) : client;
    }
    const std::wstring name = menu.empty() ? std::wstring(kViewMenu) : menu;
    if (m_host && !GetMenuItems(name).empty())
        m_host->ShowPopupMenu(name, screen);
}

void KendrelView::ShowRulersMenu()
{
    if (m_host)
        m_host->ShowPopupMenu(kRulersMenu, m_host->ClientToScreen(m_cursor));
}

std::vector<KendrelView::MenuItem> KendrelView::GetMenuItems(const std::wstring& menu) const
{
    if (menu == kViewMenu)
        return ViewMenu();
    if (menu != kRulersMenu)
        return Provider() ? Provider()(menu) : std::vector<MenuItem>{};
    std::vector<MenuItem> items;
    Item lock = Command(kCmdLockRulers, L"Lock Rulers");
    lock.check = true;
    lock.checked = GetAppSettingBool(L"Rulers Locked", false);
    items.push_back(lock);
    items.push_back(Command(kCmdHideRulers, L"Hide Rulers"));
    items.push_back(Item{});
    const int current = m_document ? m_document->GetUnits() : -1;
    for (int unit : kRulerUnits) {
        Item item = Command(kRulerUnitBase + static_cast<uint32_t>(unit), L"");
        item.text = OCUnit::GetLongName(unit);
        item.check = true;
        item.checked = unit == current;
        items.push_back(item);
    }
    return items;
}

std::vector<KendrelView::MenuItem> KendrelView::BuildPopupMenu(const std::wstring& menu)
{
    std::vector<MenuItem> items = GetMenuItems(menu);
    if (menu == kViewMenu || menu == kRulersMenu)
        return items;
    if (m_tool && m_active)
        m_tool->AdjustPopupMenu(menu, items);
    UpdateMenuStates(items);
    return items;
}

void KendrelView::UpdateMenuStates(std::vector<MenuItem>& items)
{
    for (MenuItem& item : items) {
        UpdateMenuStates(item.children);
        if (item.id == 0)
            continue;
        CCmdUI ui(item.id);
        OnCmdMsg(item.id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        // Without an update handler a command is enabled where it has a handler.
        CCmdHandlerInfo handler;
        const bool enabled = ui.m_enabled ? *ui.m_enabled : OnCmdMsg(item.id, CN_COMMAND, nullptr, &handler);
        item.enabled = item.enabled && enabled;
        if (ui.m_check) {
            item.check = true;
            item.checked = *ui.m_check != 0;
        }
    }
}

void KendrelView::OnMenuCommand(const std::wstring& menu, uint32_t id)
{
    if (id == 0)
        return;
    if (menu == kRulersMenu) {
        if (id == kCmdHideRulers) {
            SetAppSetting(L"Rulers Visible", false);
            if (m_document)
                m_document->OnHint(ViewHint::kViewSettings, nullptr, nullptr);
            return;
        }
        if (id == kCmdLockRulers) {
            SetAppSetting(L"Rulers Locked", !GetAppSettingBool(L"Rulers Locked", false));
            return;
        }
        for (int unit : kRulerUnits)
            if (id == kRulerUnitBase + static_cast<uint32_t>(unit)) {
                if (m_document)
                    m_document->SetUnits(unit, m_document->GetTextSizesInPoints(), m_document->GetLineWidthsInPoints());
                if (m_host)
                    m_host->UpdateRulers();
                return;
            }
    }
    OnCmdMsg(id, CN_COMMAND, nullptr);
}

void KendrelView::UpdateRulerPage()
{
    Spread* spread = GetCurrentSpread();
    m_rulerPage = spread && m_tileEngine
                      ? m_tileEngine->GetSpreadToViewTransform(spread).Applied(spread->GetPagesRect()).Normalized()
                      : CRect();
    if (m_host)
        m_host->UpdateRulers();
}

double KendrelView::GetRulerUnit() const
{
    const int unitType = m_document ? m_document->GetUnits() : 1;
    const double upi = OCUnit::UnitId(unitType).GetUpi();
    return 72000.0 / (upi > 0 ? upi : 1);
}

void KendrelView::GetRulerMarkSpacing(double& x, double& y) const
{
    const O2DDblPoint zero = ClientToPaper(O2DDblPoint(0, 0));
    const O2DDblPoint one = ClientToPaper(O2DDblPoint(1, 1));
    const double unit = GetRulerUnit();
    x = one.x != zero.x ? RulerMarkSpacing(1.0 / std::abs(one.x - zero.x), unit) : 0;
    y = one.y != zero.y ? RulerMarkSpacing(1.0 / std::abs(one.y - zero.y), unit) : 0;
}

void KendrelView::SetRulerSelectionMarks(const CRect* paper)
{
    std::optional<CRect> marks;
    if (paper)
        marks = paper->Normalized();
    if (marks == m_rulerMarks.selection)
        return;
    m_rulerMarks.selection = marks;
    if (m_host)
        m_host->UpdateRulers();
}

void KendrelView::SetRulerTextMarks(const RulerMarks::Text* text)
{
    std::optional<RulerMarks::Text> marks;
    if (text)
        marks = *text;
    if (marks == m_rulerMarks.text)
        return;
    m_rulerMarks.text = std::move(marks);
    if (m_host)
        m_host->UpdateRulers();
}

bool KendrelView::OnRulerOriginMoved(CPoint origin)
{
    if (GetAppSettingBool(L"Rulers Locked", false))
        return false;
    m_rulerOrigin = origin - m_rulerPage.TopLeft();
    InvalidateAll(false);
    if (m_host)
        m_host->UpdateRulers();
    if (m_document)
        m_document->OnHint(ViewHint::kRepaintObjects, m_selection.get(), nullptr);
    return true;
}

bool KendrelView::OnRulerOriginReset()
{
    if (GetAppSettingBool(L"Rulers Locked", false) || !m_selection || m_selection->IsEmpty())
        return false;
    Spread* spread = GetCurrentSpread();
    const CPoint reference = m_tileEngine->GetSpreadToViewTransform(spread).Applied(m_selection->GetOrigin());
    // Already there (within a pixel): back to zero.
    const CPoint a = PaperToClient(reference), b = PaperToClient(GetRulerOrigin());
    const bool there = std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
    return OnRulerOriginMoved(there ? m_rulerPage.TopLeft() : reference);
}
