#include "document/recent/RecentFileList.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"

#include <algorithm>
#include <climits>
#include <system_error>

VT_IMPLEMENT_SERIAL(RecentFileList, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

const wchar_t* const kFork = L"document";
// Entries read from a file beyond this are dropped unread.
constexpr size_t kMostEntriesRead = 10000;

} // namespace

RecentFileList::RecentFileList(int maxCount, std::filesystem::path file)
    : m_maxCount(std::max(1, maxCount)), m_file(std::move(file))
{
}

std::filesystem::path RecentFileList::DefaultFile()
{
    const std::filesystem::path folder = OCAppUserFile::Instance().GetUserFolderName(L"Recent", true);
    return folder.empty() ? folder : folder / "recent.dat";
}

bool RecentFileList::Add(const std::filesystem::path& path)
{
    if (path.empty() || path.native().size() >= PATH_MAX)
        return false;
    std::error_code ec;
    (void)std::filesystem::absolute(path, ec);
    if (ec)
        return false;
    const std::wstring name = OCFromPath(path);
    if (const int at = Find(name); at >= 0)
        m_items.erase(m_items.begin() + at);
    Trim(static_cast<size_t>(m_maxCount - 1));
    // Later than every entry, so that reading back keeps the order even when
    // the clock has not moved between two adds.
    uint64_t time = RecentFileItem::Now();
    if (!m_items.empty() && time <= m_items.front()->GetFileTime())
        time = m_items.front()->GetFileTime() + 1;
    m_items.insert(m_items.begin(), Kernel::CPtr<RecentFileItem>(new RecentFileItem(name, time)));
    WriteList();
    return true;
}

void RecentFileList::Remove(int index)
{
    if (index >= 0 && index < GetCount())
        Erase(index);
}

void RecentFileList::Remove(const std::filesystem::path& path)
{
    Remove(Find(OCFromPath(path)));
}

int RecentFileList::Find(const std::wstring& path) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->GetFileName() == path)
            return static_cast<int>(i);
    return -1;
}

int RecentFileList::Erase(int index)
{
    if (index < 0 || index >= GetCount())
        return GetCount();
    m_items.erase(m_items.begin() + index);
    WriteList();
    return index;
}

void RecentFileList::ClearAll()
{
    m_items.clear();
    WriteList();
}

void RecentFileList::SortByTime()
{
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const auto& a, const auto& b) { return a->GetFileTime() > b->GetFileTime(); });
}

bool RecentFileList::GetPathAt(std::wstring& path, int index) const
{
    if (index < 0 || index >= GetCount() || m_items[static_cast<size_t>(index)]->GetFileName().empty())
        return false;
    path = m_items[static_cast<size_t>(index)]->GetFileName();
    return true;
}

std::vector<std::filesystem::path> RecentFileList::GetPaths() const
{
    std::vector<std::filesystem::path> paths;
    paths.reserve(m_items.size());
    for (const auto& item : m_items)
        paths.push_back(OCToPath(item->GetFileName()));
    return paths;
}

void RecentFileList::Trim(size_t count)
{
    if (m_items.size() > count)
        m_items.resize(count);
}

void RecentFileList::ReadList()
{
    m_items.clear();
    std::error_code ec;
    if (!m_file.empty() && std::filesystem::is_regular_file(m_file, ec)) {
        OCCompressionArchive archive;
        if (archive.OpenArchive(m_file)) {
            auto session = OCClassPropertySession::Create();
            if (XMLLoadAllForksFromArchive(session.get(), archive) >= 0)
                if (IClassProperty* fork = session->GetFork(kFork, false))
                    fork->ReadExistingObject(this, "RecentFileList");
            archive.CloseArchive(true);
        }
    }
    SortByTime();
    Trim(static_cast<size_t>(m_maxCount));
}

bool RecentFileList::WriteList() const
{
    if (m_file.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(m_file.parent_path(), ec);
    OCCompressionArchive archive;
    if (!archive.CreateArchive(m_file))
        return false;
    auto session = OCClassPropertySession::Create();
    IClassProperty* fork = session->GetFork(kFork, true);
    if (!fork || !fork->WriteObject("RecentFileList", this) || XMLSaveAllUsedForksToArchive(session.get(), archive) < 0) {
        archive.CloseArchive(true);
        return false;
    }
    return archive.CloseArchive();
}

bool RecentFileList::GetProperties(IClassProperty* bag) const
{
    if (m_items.empty() && !bag->GetSaveDefaults())
        return true;
    IClassProperty* files = bag->AddProperty(L"Files");
    for (const auto& item : m_items)
        if (!files->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("RecentFileItem", item.get()))
            return false;
    return true;
}

// Only entries are made from the file: an item of any other class is dropped.
bool RecentFileList::SetProperties(IClassProperty* bag)
{
    IClassProperty* files = bag->GetChild(L"Files");
    if (!files) {
        if (bag->GetLoadDefaults())
            m_items.clear();
        return true;
    }
    m_items.clear();
    for (IClassProperty* child : files->GetChildren(IClassProperty::ITEM_TAG)) {
        if (m_items.size() >= kMostEntriesRead)
            break;
        if (child->GetClassName() != "RecentFileItem")
            continue;
        Kernel::CPtr<RecentFileItem> item(new RecentFileItem);
        if (child->ReadExistingObject(item.get(), "RecentFileItem") && !item->GetFileName().empty())
            m_items.push_back(item);
    }
    return true;
}
