#include "web/browsers/BrowserPreviewList.h"

#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"
#include "platform/system/ChildProcess.h"
#include "platform/system/DesktopEntry.h"
#include "web/export/engine/SitePublisher.h"

#include <algorithm>

namespace {

std::wstring Section()
{
    return OCResString(25102).AsCString(); // "Browser Preview List"
}
// The key's own value: the last preview command.
const wchar_t* const kLastCommandValue = L"";
// The settings list values by name: the list's own order is kept beside them.
std::wstring OrderSection()
{
    return Section() + L"\\Order";
}

std::wstring Widen(const std::string& text) { return OCFromUtf8(text); }
std::string Narrow(const std::wstring& text) { return OCToUtf8(text); }

} // namespace

BrowserPreviewList& BrowserPreviewList::Instance()
{
    static BrowserPreviewList list = [] {
        BrowserPreviewList built;
        if (!built.Load()) {
            built.Detect();
            built.Save();
        }
        return built;
    }();
    return list;
}

BrowserPreviewList::BrowserPreviewList(OCRegistry* registry)
    : m_registry(registry), m_applications(ApplicationFolders()), m_mimeapps(MimeAppsFiles())
{
}

void BrowserPreviewList::SetSearchFolders(std::vector<std::filesystem::path> applications,
                                          std::vector<std::filesystem::path> mimeapps)
{
    m_applications = std::move(applications);
    m_mimeapps = std::move(mimeapps);
}

OCRegistry* BrowserPreviewList::Registry() const
{
    return m_registry ? m_registry : OCAppRegistry::Instance().GetRegistry(0);
}

bool BrowserPreviewList::Load()
{
    OCRegistry* registry = Registry();
    if (!registry)
        return false;
    std::vector<std::wstring> names, values;
    if (!registry->GetValueNameList(Section(), names, &values))
        return false;
    std::vector<Entry> stored;
    for (size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (!names[i].empty())
            stored.push_back({names[i], values[i]});
    // Put back in the saved order; names the order does not know follow.
    std::vector<Entry> ordered;
    for (int position = 1;; ++position) {
        std::wstring name;
        if (!registry->Get(OrderSection(), std::to_wstring(position), name))
            break;
        auto it = std::find_if(stored.begin(), stored.end(), [&name](const Entry& e) { return e.name == name; });
        if (it != stored.end()) {
            ordered.push_back(*it);
            stored.erase(it);
        }
    }
    ordered.insert(ordered.end(), stored.begin(), stored.end());
    if (ordered.size() > kMaxStored)
        ordered.resize(kMaxStored);
    m_entries = std::move(ordered);
    m_lastCommand = 0;
    if (m_entries.empty())
        return false;
    const int last = registry->GetInt(Section(), kLastCommandValue, 0);
    const int count = static_cast<int>(m_entries.size());
    if ((last >= kPreviewPage && last < kPreviewPage + count) || (last >= kPreviewSite && last < kPreviewSite + count))
        m_lastCommand = last;
    return true;
}

void BrowserPreviewList::Save()
{
    OCRegistry* registry = Registry();
    if (!registry)
        return;
    OCRegistry::Batch batch(*registry);
    registry->DeleteKey(Section());
    registry->CreateKey(Section());
    int position = 0;
    for (const Entry& e : m_entries) {
        registry->Set(Section(), e.name, e.command);
        registry->Set(OrderSection(), std::to_wstring(++position), e.name);
    }
    registry->Set(Section(), kLastCommandValue, std::to_wstring(m_lastCommand));
}

void BrowserPreviewList::Detect()
{
    std::vector<DesktopEntry> browsers = FindWebBrowsers(m_applications);
    const std::string preferred = DefaultBrowserId(m_mimeapps);
    std::stable_partition(browsers.begin(), browsers.end(),
                          [&preferred](const DesktopEntry& e) { return !preferred.empty() && e.id == preferred; });
    for (const DesktopEntry& b : browsers)
        m_entries.push_back({Widen(b.name), Widen(b.exec)});
}

void BrowserPreviewList::Replace(std::vector<Entry> entries)
{
    if (entries.size() > kMaxStored)
        entries.resize(kMaxStored);
    m_entries = std::move(entries);
    m_lastCommand = m_lastCommand != 0 && !m_entries.empty() ? kPreviewPage : 0;
    Save();
}

int BrowserPreviewList::GetLastBrowserIndex() const
{
    if (m_lastCommand >= kPreviewSite)
        return m_lastCommand - kPreviewSite;
    if (m_lastCommand >= kPreviewPage)
        return m_lastCommand - kPreviewPage;
    return 0;
}

std::vector<std::string> BrowserPreviewList::GetLaunchArguments(const std::string& address, int index) const
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()) || m_entries[index].command.empty())
        return {};
    return DesktopEntry::ExpandExec(Narrow(m_entries[index].command), address);
}

bool BrowserPreviewList::Launch(const std::string& address, int index) const
{
    const std::vector<std::string> args = GetLaunchArguments(address, index);
    if (args.empty())
        return OpenInDefaultBrowser(address);
    return ChildProcess::StartDetached(args);
}

bool BrowserPreviewList::Preview(int index, KendrelDoc* document, int pageIndex, const HTMLExportSettings& settings)
{
    if (!document)
        return false;
    bool launched = false;
    const PublishResult result =
        PreviewSiteInBrowser(document, settings, pageIndex, [this, index, &launched](const std::filesystem::path& page) {
            launched = Launch("file://" + page.string(), index);
            return launched;
        });
    return result.exported && launched;
}

bool BrowserPreviewList::PreviewPage(int index, KendrelDoc* document, int pageIndex, const HTMLExportSettings& settings)
{
    m_lastCommand = kPreviewPage + index;
    return Preview(index, document, pageIndex, settings);
}

bool BrowserPreviewList::PreviewSite(int index, KendrelDoc* document, const HTMLExportSettings& settings)
{
    m_lastCommand = kPreviewSite + index;
    return Preview(index, document, 0, settings);
}

bool BrowserPreviewList::RepeatLastPreview(KendrelDoc* document, int pageIndex, const HTMLExportSettings& settings)
{
    const int count = static_cast<int>(m_entries.size());
    if (m_lastCommand >= kPreviewSite && m_lastCommand < kPreviewSite + count)
        return PreviewSite(m_lastCommand - kPreviewSite, document, settings);
    if (m_lastCommand >= kPreviewPage && m_lastCommand < kPreviewPage + count)
        return PreviewPage(m_lastCommand - kPreviewPage, document, pageIndex, settings);
    return false;
}
