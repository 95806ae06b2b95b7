#include "app/sitemanager/gui/WebSiteManager.h"

#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/SiteManagerTabs.h"
#include "app/sitemanager/gui/WebPageManagerGeneral.h"
#include "app/sitemanager/gui/WebBaseManagerBackground.h"
#include "app/sitemanager/gui/WebPageManagerNaming.h"
#include "app/sitemanager/gui/WebPageManagerRedirect.h"
#include "app/sitemanager/gui/WebPageManagerSearch.h"
#include "app/sitemanager/gui/WebPageManagerSearchEng.h"
#include "app/sitemanager/gui/WebPageManagerSecurity.h"
#include "app/sitemanager/gui/WebPageManagerSound.h"
#include "app/sitemanager/gui/WebMasterManagerGeneral.h"
#include "app/sitemanager/gui/WebSiteManagerAnchor.h"
#include "app/sitemanager/gui/WebSiteManagerChecker.h"
#include "app/sitemanager/gui/WebSiteManagerEComm.h"
#include "app/sitemanager/gui/WebSiteManagerFile.h"
#include "app/sitemanager/gui/WebSiteManagerFont.h"
#include "app/sitemanager/gui/WebSiteManagerHyperlink.h"
#include "app/sitemanager/gui/WebSiteManagerPage.h"
#include "app/sitemanager/gui/WebSiteManagerResource.h"
#include "app/sitemanager/gui/WebSiteManagerText.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <iterator>


namespace {

// Tree data: the tab an item shows.
struct TabItem : wxTreeItemData {
    explicit TabItem(WebSiteManagerPage* page) : tab(page) {}
    WebSiteManagerPage* tab;
};

constexpr int kGroups[] = {SiteManagerTabs::kPageGroup, SiteManagerTabs::kMasterGroup, SiteManagerTabs::kHtmlGroup};

} // namespace

bool WebSiteManager::HasTab(int start)
{
    // The start numbers of the tabs this dialog makes.
    static constexpr int kBuilt[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 19, 20};
    return start == -1 || std::find(std::begin(kBuilt), std::end(kBuilt), start) != std::end(kBuilt);
}

WebSiteManager::WebSiteManager(wxWindow* parent, KendrelDoc& document, std::vector<int> pages, int start)
    : wxDialog(parent, wxID_ANY, L"Site Manager", wxDefaultPosition, wxSize(900, 520),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_document(document)
{
    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(180, -1),
                            wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_LINES_AT_ROOT | wxTR_SINGLE);
    m_tree->AddRoot(L"");
    m_strip = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 24));
    m_strip->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_strip->Bind(wxEVT_PAINT, &WebSiteManager::OnPaintStrip, this);
    m_area = new wxPanel(this, wxID_ANY);
    m_area->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        LayOutTab();
        e.Skip();
    });
    auto* close = new wxButton(this, wxID_CLOSE, L"Close");
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseManager(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CloseManager(); });
    SetEscapeId(wxID_CANCEL);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_strip, 0, wxEXPAND | wxBOTTOM, 4);
    right->Add(m_area, 1, wxEXPAND);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(m_tree, 0, wxEXPAND | wxRIGHT, 6);
    body->Add(right, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(close);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(body, 1, wxEXPAND | wxALL, 8);
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(sizer);
    SetMinSize(wxSize(600, 380));

    AddTab(new WebPageManagerGeneral(m_area, document, pages), 0);
    AddTab(new WebPageManagerNaming(m_area, document, pages), SiteManagerTabs::kPageGroup);
    AddTab(new WebPageManagerRedirect(m_area, document, pages), SiteManagerTabs::kPageGroup);
    AddTab(new WebPageManagerBackground(m_area, document, pages), SiteManagerTabs::kPageGroup);
    AddTab(new WebPageManagerSound(m_area, document, pages), SiteManagerTabs::kPageGroup);
    AddTab(new WebPageManagerSearch(m_area, document, pages), SiteManagerTabs::kPageGroup);
    AddTab(new WebPageManagerSearchEng(m_area, document, pages), SiteManagerTabs::kPageGroup);
    AddTab(new WebPageManagerSecurity(m_area, document, pages), SiteManagerTabs::kPageGroup);
    AddTab(new WebMasterManagerGeneral(m_area, document), 0);
    AddTab(new WebMasterManagerBackground(m_area, document), SiteManagerTabs::kMasterGroup);
    AddTab(new WebSiteManagerHyperlink(m_area, document, pages), 0);
    AddTab(new WebSiteManagerAnchor(m_area, document, pages), 0);
    AddTab(new WebSiteManagerResource(m_area, document, pages), 0);
    AddTab(new WebSiteManagerEComm(m_area, document, pages), 0);
    AddTab(new WebSiteManagerText(m_area, document, pages), 0);
    AddTab(new WebSiteManagerFont(m_area, document, pages), 0);
    AddTab(new WebSiteManagerFile(m_area, document, pages), 0);
    AddTab(new WebSiteManagerChecker(m_area, document, pages), 0);

    SiteManagerMemory& memory = SiteManagerMemory::Shared();
    ForEachGroupHead([&](wxTreeItemId item, size_t group) {
        if (memory.groupExpanded[group])
            m_tree->Expand(item);
        else
            m_tree->Collapse(item);
    });
    std::vector<int> shown;
    for (WebSiteManagerPage* tab : m_tabs)
        shown.push_back(tab->GetTemplateId());
    WebSiteManagerPage* first = m_tabs[static_cast<size_t>(
        SiteManagerTabs::IndexForStart(shown, start, memory.lastShownTemplate))];
    if (memory.HasRect())
        SetSize(memory.left, memory.top, memory.width, memory.height);
    else
        Centre();
    m_tree->Bind(wxEVT_TREE_SEL_CHANGING, &WebSiteManager::OnSelChanging, this);
    SelectTab(first);
}

WebSiteManager::~WebSiteManager()
{
    const wxRect rect = GetRect();
    SiteManagerMemory& memory = SiteManagerMemory::Shared();
    memory.left = rect.x;
    memory.top = rect.y;
    memory.width = rect.width;
    memory.height = rect.height;
}

void WebSiteManager::AddTab(WebSiteManagerPage* tab, int group)
{
    tab->Hide();
    wxTreeItemId parent = m_tree->GetRootItem();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = m_tree->GetFirstChild(parent, cookie); group != 0 && item.IsOk();
         item = m_tree->GetNextChild(m_tree->GetRootItem(), cookie))
        if (static_cast<TabItem*>(m_tree->GetItemData(item))->tab->GetTemplateId() == group) {
            parent = item;
            break;
        }
    m_tree->AppendItem(parent, tab->GetTitle(), -1, -1, new TabItem(tab));
    tab->pagesChanged = [this] { m_pagesChanged = true; };
    tab->requestSiteSettings = [this] {
        m_siteSettingsRequested = true;
        CloseManager();
    };
    m_tabs.push_back(tab);
}

bool WebSiteManager::SelectTab(WebSiteManagerPage* tab)
{
    if (!tab || tab == m_current)
        return tab != nullptr;
    if (m_current && !m_current->OnKillActive())
        return false;
    if (!tab->OnSetActive())
        return false;
    if (m_current)
        m_current->Hide();
    m_current = tab;
    tab->Show();
    SiteManagerMemory::Shared().lastShownTemplate = tab->GetTemplateId();
    // Keep the tree in step when the change came from here.
    m_switching = true;
    wxTreeItemIdValue cookie;
    std::vector<wxTreeItemId> pending{m_tree->GetRootItem()};
    while (!pending.empty()) {
        const wxTreeItemId parent = pending.back();
        pending.pop_back();
        for (wxTreeItemId item = m_tree->GetFirstChild(parent, cookie); item.IsOk();
             item = m_tree->GetNextChild(parent, cookie)) {
            if (static_cast<TabItem*>(m_tree->GetItemData(item))->tab == tab)
                m_tree->SelectItem(item);
            pending.push_back(item);
        }
    }
    m_switching = false;
    LayOutTab();
    m_strip->Refresh();
    return true;
}

void WebSiteManager::SetPageShower(std::function<void(int pageIndex)> shower)
{
    for (WebSiteManagerPage* tab : m_tabs)
        tab->showPage = shower;
}

void WebSiteManager::SetMasterShower(std::function<void(int masterIndex)> shower)
{
    for (WebSiteManagerPage* tab : m_tabs)
        tab->showMaster = shower;
}

void WebSiteManager::SetLinkChooser(std::function<bool(const Hyperlink*, std::unique_ptr<Hyperlink>&)> chooser)
{
    for (WebSiteManagerPage* tab : m_tabs)
        tab->chooseLink = chooser;
}

void WebSiteManager::SetTextShower(std::function<void(Tree*, Story::CStory*, size_t, size_t)> shower)
{
    for (WebSiteManagerPage* tab : m_tabs)
        tab->showText = shower;
}

void WebSiteManager::OnSelChanging(wxTreeEvent& event)
{
    if (m_switching)
        return;
    auto* data = static_cast<TabItem*>(m_tree->GetItemData(event.GetItem()));
    if (!data || !SelectTab(data->tab))
        event.Veto();
}

void WebSiteManager::LayOutTab()
{
    if (m_current) {
        m_current->SetSize(m_area->GetClientSize());
        m_current->Layout();
    }
}

void WebSiteManager::OnPaintStrip(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(m_strip);
    const wxRect rect = m_strip->GetClientRect();
    // From the shadow colour at the left to the face colour at the right.
    dc.GradientFillLinear(rect, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW),
                          wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), wxEAST);
    if (!m_current)
        return;
    dc.SetFont(GetFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString title = m_current->GetTitle(), description = m_current->GetDescription();
    const wxSize titleSize = dc.GetTextExtent(title), descriptionSize = dc.GetTextExtent(description);
    dc.DrawText(title, 5, (rect.height - titleSize.y) / 2);
    dc.DrawText(description, rect.width - 5 - descriptionSize.x, (rect.height - descriptionSize.y) / 2);
}

void WebSiteManager::ForEachGroupHead(const std::function<void(wxTreeItemId, size_t)>& action)
{
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = m_tree->GetRootItem();
    for (wxTreeItemId item = m_tree->GetFirstChild(root, cookie); item.IsOk();
         item = m_tree->GetNextChild(root, cookie)) {
        const int templateId = static_cast<TabItem*>(m_tree->GetItemData(item))->tab->GetTemplateId();
        for (size_t g = 0; g < std::size(kGroups); ++g)
            if (kGroups[g] == templateId && m_tree->ItemHasChildren(item))
                action(item, g);
    }
}

void WebSiteManager::CloseManager()
{
    ForEachGroupHead(
        [this](wxTreeItemId item, size_t group) { SiteManagerMemory::Shared().groupExpanded[group] = m_tree->IsExpanded(item); });
    for (WebSiteManagerPage* tab : m_tabs) {
        tab->PrepareClose();
        if (tab->WasActivated())
            tab->OnKillActive();
    }
    if (IsModal())
        EndModal(wxID_OK);
    else
        Hide();
}
