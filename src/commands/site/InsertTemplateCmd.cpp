#include "commands/site/InsertTemplateCmd.h"

#include "attributes/WebPageProperties.h"
#include "commands/pages/TemplatePages.h"
#include "commands/site/AddWebPageCmd.h"
#include "commands/site/CmdCopyDocumentSchemeTable.h"
#include "commands/site/UniquePageFileName.h"
#include "commands/site/WebPageCmd.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PagesHint.h"
#include "document/sitetree/SitePages.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"

#include <algorithm>
#include <cwctype>

namespace {

bool IsBlankTemplatePage(const std::wstring& name)
{
    static const std::wstring blank = L"___blank";
    return name.size() == blank.size() &&
           std::equal(name.begin(), name.end(), blank.begin(),
                      [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

} // namespace

void InsertTemplateCmd::MasterKeySwap::Swap()
{
    std::wstring now = master->GetTemplateKey();
    master->SetTemplateKey(std::move(key));
    key = std::move(now);
}

InsertTemplateCmd::InsertTemplateCmd(KendrelDoc* source, KendrelDoc* target)
    : m_source(source), m_target(target), m_schemes(std::make_unique<CmdCopyDocumentSchemeTable>(source, target))
{
    BuildIndexes();
    m_mastersAtConstruction = m_target ? m_target->GetMasterSpreadCount() : 0;
}

InsertTemplateCmd::~InsertTemplateCmd()
{
    // Undone, the pages (held by their commands) go before the masters they
    // show (held by their records), last first.
    m_pageCommands.clear();
    while (!m_masterPositions.empty())
        m_masterPositions.pop_back();
}

void InsertTemplateCmd::BuildIndexes()
{
    if (!m_target)
        return;
    for (int i = 0; i < m_target->GetMasterSpreadCount(); ++i) {
        Spread* master = m_target->GetMasterSpread(i);
        if (!master || master->GetTemplateKey().empty())
            continue;
        m_mastersByKey[master->GetTemplateKey()] = master;
        m_keyedAtConstruction.push_back(master);
    }
}

void InsertTemplateCmd::AddSourcePage(WebTree* node)
{
    if (node)
        m_chosen.push_back(node);
}

bool InsertTemplateCmd::IsKeyedAtConstruction(const Spread* master) const
{
    return std::find(m_keyedAtConstruction.begin(), m_keyedAtConstruction.end(), master) !=
           m_keyedAtConstruction.end();
}

void InsertTemplateCmd::MastersHint(int hint) const
{
    PagesHint pages(m_target, false, m_mastersAtConstruction, static_cast<int>(m_masterPositions.size()));
    pages.m_masterPages = true;
    m_target->OnHint(hint, &pages);
}

Spread* InsertTemplateCmd::ImportMaster(Spread* master, SpreadMap& copied)
{
    if (!m_source || !m_target || !master || m_source->IndexOfSpread(master, true) < 0)
        return nullptr;
    auto* model = dynamic_cast<DocModel*>(m_target->GetDocModel());
    if (!model)
        return nullptr;
    const std::wstring key = TemplatePages::MasterKey(*m_source, *master, m_rootToStrip, m_keyPrefix);
    if (m_mode != kNoMasters) {
        auto found = m_mastersByKey.find(key);
        if (found != m_mastersByKey.end()) {
            Spread* existing = found->second;
            // Shared when asked to compare, and within one run always.
            if (m_mode == kCompareMasters || !IsKeyedAtConstruction(existing))
                return existing;
            // A copy is asked for: the site's master gives up the key, which
            // names the new copy from now on.
            m_keySwaps.push_back(MasterKeySwap{existing, L""});
            m_keySwaps.back().Swap();
            m_mastersByKey.erase(found);
            m_keyedAtConstruction.erase(
                std::find(m_keyedAtConstruction.begin(), m_keyedAtConstruction.end(), existing));
        }
    }
    const int index = m_target->GetMasterSpreadCount();
    m_masterPositions.push_back(model->InsertMasterPages(index, L"", false));
    Spread* created = m_target->GetMasterSpread(index);
    if (!created) {
        m_masterPositions.pop_back();
        return nullptr;
    }
    created->TakeFirstPageSize(*master);
    created->GetWebPageProperties() = master->GetWebPageProperties();
    created->SetTemplateKey(key);
    copied[master] = created;
    PagesHint pages(m_target, false, index, 1);
    pages.m_masterPages = true;
    m_target->OnHint(WebPageCmd::kPagesAdded, &pages);
    m_mastersByKey[key] = created;
    return created;
}

bool InsertTemplateCmd::InsertPage(WebTree* chosen, SpreadMap& copied)
{
    WebSiteProperties* site = WebSiteProperties::Of(*m_target);
    WebTree* home = site ? site->GetStoredHomePage() : nullptr;
    WebTree* after = home ? static_cast<WebTree*>(home->GetLastSibling()) : nullptr;
    Kernel::CPtr<AddWebPageCmd> add(new AddWebPageCmd(m_target, nullptr, nullptr, after, false, -1, true, false));
    m_pageCommands.push_back(add);
    add->Do();

    auto* node = dynamic_cast<WebSiteDocPage*>(add->GetNode());
    Spread* spread = node ? SitePages::GetSpreadOfPage(*m_target, node) : nullptr;
    if (!spread)
        return true;
    node->SetTitle(chosen->GetTitle());
    auto* from = dynamic_cast<WebSiteDocPage*>(chosen);
    Spread* source = from ? SitePages::GetSpreadOfPage(*m_source, from) : nullptr;
    if (!source)
        return true;

    spread->TakeFirstPageSize(*source);
    // Assigned, not replaced: the node keeps referring to the spread's record.
    WebPageProperties& properties = spread->GetWebPageProperties();
    properties = source->GetWebPageProperties();
    // Two pages of one file name would overwrite each other when published:
    // the names of the site's pages and of those this run added are avoided.
    properties.SetFileName(UniquePageFileName(*m_target, properties.GetFileName(), spread));
    const bool blank = IsBlankTemplatePage(properties.GetPageName());
    if (blank)
        properties.SetPageName(BlankPageName());
    copied[source] = spread;

    if (m_mode != kNoMasters) {
        if (Spread* master = source->GetFirstPageMaster()) {
            Spread* imported = ImportMaster(master, copied);
            if (!imported)
                return false;
            if (Layer* bottom = spread->GetFirstLayer()) {
                auto* layer = new Layer(std::make_shared<LayerInfo>(LayerInfo::MakeMaster()), spread->GetPageCount());
                bottom->InsertBefore(layer);
                layer->SetPageItem(0, imported);
            }
        }
    }
    if (!blank)
        node->SetInNavigation(chosen->IsInNavigation());
    return true;
}

void InsertTemplateCmd::Do()
{
    if (m_done || !m_source || !m_target || m_chosen.empty())
        return;
    m_done = true;
    m_undone = false;
    m_siteKey = m_target->GetSiteTemplateKey();
    m_target->SetSiteTemplateKey(TemplatePages::SiteKey(*m_source, m_rootToStrip, m_keyPrefix));
    m_schemes->Copy();

    WebSiteProperties* site = WebSiteProperties::Of(*m_target);
    if (!site || !site->GetStoredHomePage() || !m_target->GetDocModel())
        return;
    SpreadMap copied;
    for (WebTree* chosen : m_chosen)
        if (!InsertPage(chosen, copied))
            return;
    for (const auto& [from, to] : copied)
        // Copies into another document take their resources along.
        TemplatePages::CopySpreadContent(const_cast<Spread*>(from), to, true);
    TemplatePages::FixTemplateHyperlinks(*m_source, *m_target, copied);
    // The copied text brings the template's styles into use.
    m_target->GetRecommendedTextStyles().RebuildUsed();

    // Each page's own command told of its page (a second hint for the same
    // pages would give them second slides).
    m_target->OnHint(WebPageCmd::kSiteChanged, nullptr);
}

void InsertTemplateCmd::Undo()
{
    if (!m_done || m_undone)
        return;
    m_undone = true;
    for (MasterKeySwap& swap : m_keySwaps)
        swap.Swap();
    // Last first: each page leaves from where it was put.
    for (auto it = m_pageCommands.rbegin(); it != m_pageCommands.rend(); ++it)
        (*it)->Undo();
    for (auto it = m_masterPositions.rbegin(); it != m_masterPositions.rend(); ++it)
        it->Remove();
    m_schemes->Undo();
    std::wstring key = m_target->GetSiteTemplateKey();
    m_target->SetSiteTemplateKey(std::exchange(m_siteKey, std::move(key)));
    if (!m_masterPositions.empty())
        MastersHint(WebPageCmd::kPagesRemoved);
}

void InsertTemplateCmd::Redo()
{
    if (!m_done || !m_undone)
        return;
    m_undone = false;
    std::wstring key = m_target->GetSiteTemplateKey();
    m_target->SetSiteTemplateKey(std::exchange(m_siteKey, std::move(key)));
    m_schemes->Redo();
    for (PagePosition& position : m_masterPositions)
        position.Restore();
    for (auto& command : m_pageCommands)
        command->Redo();
    if (!m_masterPositions.empty())
        MastersHint(WebPageCmd::kPagesAdded);
    for (MasterKeySwap& swap : m_keySwaps)
        swap.Swap();
}
