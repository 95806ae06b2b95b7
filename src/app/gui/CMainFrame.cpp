#include "app/gui/CMainFrame.h"

#include "platform/gui/OUICommandRouter.h"

#include <wx/menu.h>

namespace {
// Ids the program's command tables use; the toolkit's stock ids lie outside.
constexpr int kFirstCommandId = 0x8000;
constexpr int kLastCommandId = 0xDFFF;
} // namespace

CMainFrame::CMainFrame(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1024, 720))
{
    SetName("MainFrame");
    CreateMenus();
    m_router = std::make_unique<OUICommandRouter>(this, nullptr, kFirstCommandId, kLastCommandId);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateMenus()
{
    auto* file = new wxMenu;
    file->Append(wxID_EXIT, "E&xit\tCtrl+Q");
    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    SetMenuBar(bar);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
}

void CMainFrame::SetCommandTarget(CCmdTarget* target)
{
    m_router->SetTarget(target);
}

void CMainFrame::BringForward()
{
    if (IsIconized())
        Iconize(false);
    Show();
    Raise();
    RequestUserAttention();
}
