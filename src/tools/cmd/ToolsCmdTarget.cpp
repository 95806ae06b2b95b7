#include "tools/cmd/ToolsCmdTarget.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCUnit.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(ToolsCmdTarget, BaseCmdTarget)

namespace {

constexpr ToolsCmdTarget::DefaultChoices kStartChoices = {true, true, false, false};

ToolsCmdTarget::DefaultChoices& Choices()
{
    static ToolsCmdTarget::DefaultChoices choices = kStartChoices;
    return choices;
}

ToolsCmdTarget::SiteManagerRunner& SiteRunner()
{
    static ToolsCmdTarget::SiteManagerRunner runner;
    return runner;
}

ToolsCmdTarget::SaveDefaultsPrompt& Prompt()
{
    static ToolsCmdTarget::SaveDefaultsPrompt prompt;
    return prompt;
}

ToolsCmdTarget::DefaultsSaver& Saver()
{
    static ToolsCmdTarget::DefaultsSaver saver;
    return saver;
}

} // namespace

VT_BEGIN_MESSAGE_MAP(ToolsCmdTarget, BaseCmdTarget)
    VT_ON_COMMAND(kCmdColourManagement, OnNothing)
    VT_ON_COMMAND(kCmdHyperlinkManagerTip, OnNothing)
    VT_ON_COMMAND(kCmdPdfBookmarks, OnNothing)
    VT_ON_UPDATE_COMMAND_UI(kCmdColourManagement, OnUpdateAlwaysEnabled)
    VT_ON_UPDATE_COMMAND_UI(kCmdHyperlinkManagerTip, OnUpdateAlwaysEnabled)
    VT_ON_UPDATE_COMMAND_UI(kCmdPdfBookmarks, OnUpdateAlwaysEnabled)
    VT_ON_COMMAND(kCmdSaveDefaults, OnSaveDefaults)
    VT_ON_UPDATE_COMMAND_UI(kCmdSaveDefaults, OnUpdateAlwaysEnabled)
    VT_ON_UPDATE_COMMAND_UI(kCmdCursorPosition, OnUpdateCursorPosition)
    VT_ON_COMMAND_EX_RANGE(kCmdFirstSiteManager, kCmdLastSiteManager, OnSiteManager)
VT_END_MESSAGE_MAP()

void ToolsCmdTarget::SetSiteManagerRunner(SiteManagerRunner runner) { SiteRunner() = std::move(runner); }

void ToolsCmdTarget::SetSaveDefaults(SaveDefaultsPrompt prompt, DefaultsSaver saver)
{
    Prompt() = std::move(prompt);
    Saver() = std::move(saver);
}

const ToolsCmdTarget::DefaultChoices& ToolsCmdTarget::GetDefaultChoices() { return Choices(); }
void ToolsCmdTarget::ResetDefaultChoices() { Choices() = kStartChoices; }

bool ToolsCmdTarget::SiteManagerTab(uint32_t id, int& tab)
{
    struct Entry {
        uint32_t id;
        int tab;
    };
    static constexpr Entry kTabs[] = {{41477, 0},  {41475, 8},  {41473, 10}, {41472, 12}, {41480, 13}, {41491, 14},
                                      {41470, 15}, {41465, 16}, {41458, 17}, {41468, 19}, {41486, 20}, {41487, -1}};
    for (const Entry& e : kTabs)
        if (e.id == id) {
            tab = e.tab;
            return true;
        }
    return false;
}

bool ToolsCmdTarget::OnSiteManager(uint32_t id)
{
    int tab = 0;
    if (!SiteManagerTab(id, tab))
        return false; // the routing goes on to earlier targets
    if (KendrelView* view = GetView(); view && SiteRunner())
        SiteRunner()(*view, tab);
    return true;
}

void ToolsCmdTarget::OnSaveDefaults()
{
    KendrelView* view = GetView();
    if (!view || !Prompt())
        return;
    DefaultChoices boxes = Choices();
    if (!Prompt()(boxes))
        return; // Cancel keeps the remembered boxes and every default
    Choices() = boxes;
    if (Saver())
        Saver()(*view, boxes);
}

void ToolsCmdTarget::OnNothing() {}

void ToolsCmdTarget::OnUpdateAlwaysEnabled(CCmdUI* ui) { ui->Enable(true); }

std::wstring ToolsCmdTarget::CursorPositionText(CPoint paper) const
{
    TileEngine* engine = GetTileEngine();
    KendrelDoc* document = GetDocument();
    Spread* spread = engine ? engine->GetSpreadAtPoint(paper) : nullptr;
    if (!spread || !document)
        return {};
    const CPoint p = engine->GetViewToSpreadTransform(spread).Applied(paper);
    const OCUnit::UnitId unit(document->GetUnits());
    const int precision = -1;
    std::wstring text = OCResString::TextOr(3331, L"%s, %s");
    const std::wstring values[2] = {OCUnit(p.x, OCUnit::UnitId(5)).FormatNum(unit, OCUnit::Locale::User, precision),
                                    OCUnit(p.y, OCUnit::UnitId(5)).Format(unit, OCUnit::Locale::User, precision)};
    for (const std::wstring& value : values)
        if (const size_t at = text.find(L"%s"); at != std::wstring::npos)
            text.replace(at, 2, value);
    return text;
}

void ToolsCmdTarget::OnUpdateCursorPosition(CCmdUI* ui)
{
    std::wstring text;
    KendrelView* view = GetView();
    CPoint paper;
    if (view && view->GetCursorPaperPoint(paper)) {
        const CPoint client = view->PaperToClient(paper);
        if (CRect(0, 0, view->GetClientWidth(), view->GetClientHeight()).PtInRect(client))
            text = CursorPositionText(paper);
    }
    ui->SetText(text);
    ui->Enable(!text.empty());
}
