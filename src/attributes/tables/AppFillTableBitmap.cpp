#include "attributes/tables/AppFillTableBitmap.h"

#include "attributes/tables/CFillBitmapThumbnail.h"
#include "attributes/tables/FillBitmap.h"
#include "attributes/tables/TransparencyBitmap.h"
#include "document/core/IDocumentPrompt.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"

#include <algorithm>
#include <cwctype>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kThumbnailExtension = ".thm";

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

// Category names become folder names below the thumbnail folders: one plain
// name only, never a path that leaves them.
bool IsPlainFolderName(const std::wstring& name)
{
    return !name.empty() && name != L"." && name != L".." && name.find_first_of(L"/\\") == std::wstring::npos
        && name.find(L'\0') == std::wstring::npos;
}

std::vector<fs::path> SortedEntries(const fs::path& folder, bool folders)
{
    std::vector<fs::path> found;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec))
        return found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const bool isFolder = it->is_directory(ec);
        if (folders ? isFolder : (!isFolder && it->path().extension() == kThumbnailExtension))
            found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

fs::path DefaultFolder(const wchar_t* relative)
{
    return OCAppPaths::GetDataFolder() / OCToPath(relative);
}

} // namespace

AppFillTableBitmap& AppFillTableBitmap::GetInstance()
{
    static AppFillTableBitmap table;
    table.EnsureLoaded();
    return table;
}

const AppFillTableBitmap::Folders& AppFillTableBitmap::GetFolders() const
{
    static const Folders folders{L"BMTHUMBNAILROOTDIR", L"Fills/Bitmap/Thumbnails", L"BMRELATIVEROOTDIR",
                                 L"Fills/Bitmap/Originals", L"Thumbs", L"Fills"};
    return folders;
}

void AppFillTableBitmap::LoadContents()
{
    if (!IsLoaded())
        LoadDefaultConfiguration();
}

bool AppFillTableBitmap::LoadConfiguration(const std::wstring& key)
{
    SetLoaded();
    Clear();
    const Folders& f = GetFolders();
    OCRegistry* registry = OCAppRegistry::Instance().GetRegistry(2);
    auto Folder = [&](const wchar_t* value, const wchar_t* fallback) {
        std::wstring stored;
        if (registry && registry->Get(key, value, stored) && !stored.empty())
            return OCToPath(stored);
        return DefaultFolder(fallback);
    };
    const OCAppUserFile& user = OCAppUserFile::Instance();
    SetFolders(Folder(f.thumbnailValue, f.thumbnailDefault), Folder(f.picturesValue, f.picturesDefault),
               user.GetUserFolderName(f.userThumbnails, false), user.GetUserFolderName(f.userPictures, false));
    return true;
}

void AppFillTableBitmap::SetFolders(fs::path thumbnails, fs::path pictures, fs::path userThumbnails, fs::path userPictures)
{
    UnloadCategory();
    m_thumbnailRoot = std::move(thumbnails);
    m_picturesRoot = std::move(pictures);
    m_userThumbnailRoot = std::move(userThumbnails);
    m_userPicturesRoot = std::move(userPictures);
    m_categories.clear();
    EnumerateCategories();
    SetLoaded();
}

void AppFillTableBitmap::EnumerateCategories()
{
    for (const fs::path* root : {&m_thumbnailRoot, &m_userThumbnailRoot})
        for (const fs::path& folder : SortedEntries(*root, true))
            m_categories.push_back(OCFromPath(folder.filename()));
}

int AppFillTableBitmap::CategoryIndex(const std::wstring& name) const
{
    for (size_t i = 0; i < m_categories.size(); ++i)
        if (SameIgnoringCase(m_categories[i], name))
            return int(i);
    return int(m_categories.size());
}

void AppFillTableBitmap::ReadEntries(const fs::path& folder, int category, bool user, bool namesOnly)
{
    for (const fs::path& file : SortedEntries(folder, false)) {
        auto entry = std::make_unique<CFillBitmapThumbnail>();
        entry->SetTag(category);
        entry->SetUser(user);
        entry->SetFolder(user ? m_userPicturesRoot : m_picturesRoot);
        if (LoadThumbnail(file, *entry, namesOnly))
            Fills().push_back(std::move(entry));
    }
}

void AppFillTableBitmap::LoadCategory(const std::wstring& name, bool namesOnly)
{
    if (name.empty())
        return;
    UnloadCategory();
    m_currentCategory = name;
    SetLoaded();
    if (!IsPlainFolderName(name))
        return;
    const int category = CategoryIndex(name);
    // The folder as listed: names match whatever their case.
    const fs::path folder = OCToPath(category < int(m_categories.size()) ? m_categories[size_t(category)] : name);
    ReadEntries(m_thumbnailRoot / folder, category, false, namesOnly);
    ReadEntries(m_userThumbnailRoot / folder, category, true, namesOnly);
}

void AppFillTableBitmap::UnloadCategory()
{
    Fills().clear();
    Fills().shrink_to_fit();
    m_currentCategory.clear();
}

CFillBitmapThumbnail* AppFillTableBitmap::Entry(int index)
{
    return dynamic_cast<CFillBitmapThumbnail*>(GetFill(index));
}

bool AppFillTableBitmap::AddFill(const fs::path& picture, bool relativeToUserPictures, int category)
{
    if (category < 0 || category >= int(m_categories.size()) || !IsPlainFolderName(m_categories[size_t(category)]))
        return false;
    auto entry = std::make_unique<CFillBitmapThumbnail>();
    entry->SetTag(category);
    entry->SetUser(true);
    const bool loaded = relativeToUserPictures ? entry->SetFile(picture, m_userPicturesRoot) : entry->SetFile(picture);
    if (!loaded)
        return false;
    if (!relativeToUserPictures)
        entry->SetAlternativeFileName(picture);
    fs::path name = picture.stem();
    if (picture.has_extension())
        name += "_" + picture.extension().string().substr(1);
    name += kThumbnailExtension;
    const fs::path file = m_userThumbnailRoot / OCToPath(m_categories[size_t(category)]) / name;
    Fills().push_back(std::move(entry));
    return SaveThumbnail(file, *static_cast<CFillBitmapThumbnail*>(Fills().back().get()));
}

std::wstring AppFillTableBitmap::CategoryOf(const CFillBitmapThumbnail& entry) const
{
    const int tag = entry.GetTag();
    return tag >= 0 && tag < int(m_categories.size()) ? m_categories[size_t(tag)] : m_currentCategory;
}

fs::path AppFillTableBitmap::GetThumbnailFileName(int index, bool withExtension)
{
    CFillBitmapThumbnail* entry = Entry(index);
    if (!entry)
        return {};
    const std::wstring category = CategoryOf(*entry);
    const fs::path picture = entry->GetFileName();
    fs::path name = picture.stem();
    if (withExtension && picture.has_extension())
        name += "_" + picture.extension().string().substr(1);
    name += kThumbnailExtension;
    return (entry->IsUser() ? m_userThumbnailRoot : m_thumbnailRoot) / OCToPath(category) / name;
}

fs::path AppFillTableBitmap::GetPictureFileName(int index)
{
    CFillBitmapThumbnail* entry = Entry(index);
    if (!entry)
        return {};
    if (entry->IsUser())
        return entry->GetFileName();
    const std::wstring category = CategoryOf(*entry);
    return m_picturesRoot / OCToPath(category) / entry->GetFileName().filename();
}

fs::path AppFillTableBitmap::GetEntryFileName(int index)
{
    CFillBitmapThumbnail* entry = Entry(index);
    return entry ? entry->GetFileName() : fs::path();
}

int AppFillTableBitmap::DeleteFill(int index)
{
    CFillBitmapThumbnail* entry = Entry(index);
    if (!entry)
        return 1;
    if (!entry->IsUser()) {
        DocumentPrompt().ShowMessage(
            OCResString::TextOr(1564, L"This bitmap fill cannot be deleted. Only fills which have been added to the "
                                      L"default set can be deleted."),
            IDocumentPrompt::Icon::Information);
        return 1;
    }
    std::error_code ec;
    fs::path file = GetThumbnailFileName(index, true);
    if (!fs::exists(file, ec))
        file = GetThumbnailFileName(index, false);
    if (!fs::remove(file, ec))
        return ec ? ec.value() : int(std::errc::no_such_file_or_directory);
    return 0;
}

int AppFillTableBitmap::AddCategory(const std::wstring& name)
{
    if (!IsPlainFolderName(name) || m_userThumbnailRoot.empty())
        return -1;
    std::error_code ec;
    const fs::path folder = m_userThumbnailRoot / OCToPath(name);
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec))
        return -1;
    m_categories.push_back(name);
    return int(m_categories.size()) - 1;
}

void AppFillTableBitmap::DeleteCategory(int index)
{
    if (index < 0 || index >= int(m_categories.size()))
        return;
    const std::wstring name = m_categories[size_t(index)];
    bool shipped = false;
    for (int i = 0; i < GetCount() && !shipped; ++i)
        shipped = Entry(i) && !Entry(i)->IsUser() && Entry(i)->GetTag() == index;
    // Shipped fills of the category count too when another one is loaded.
    if (IsPlainFolderName(name) && !SortedEntries(m_thumbnailRoot / OCToPath(name), false).empty())
        shipped = true;
    if (shipped) {
        DocumentPrompt().ShowMessage(
            OCResString::TextOr(1565, L"This fill category cannot be deleted because it contains default fills."),
            IDocumentPrompt::Icon::Information);
        return;
    }
    auto& fills = Fills();
    std::erase_if(fills, [index](const std::unique_ptr<OrvelGDI::CFill>& f) {
        const auto* entry = dynamic_cast<const CFillBitmapThumbnail*>(f.get());
        return entry && entry->GetTag() == index;
    });
    if (IsPlainFolderName(name)) {
        const fs::path folder = m_userThumbnailRoot / OCToPath(name);
        std::error_code ec;
        for (const fs::path& file : SortedEntries(folder, false))
            fs::remove(file, ec);
        fs::remove(folder, ec);
    }
    m_categories.erase(m_categories.begin() + index);
    if (SameIgnoringCase(m_currentCategory, name))
        m_currentCategory.clear();
}

int AppFillTableBitmap::FindByResourceTitle(const OrvelGDI::BitmapResource* resource)
{
    if (!resource)
        return -1;
    const std::wstring title = OCFromPath(resource->GetFileName().stem());
    for (int i = 0; i < GetCount(); ++i)
        if (CFillBitmapThumbnail* entry = Entry(i); entry && SameIgnoringCase(entry->GetFileTitle(), title))
            return i;
    return -1;
}

int AppFillTableBitmap::FindByResourceTitle(const FillBitmap& fill)
{
    return FindByResourceTitle(fill.GetResource());
}

int AppFillTableBitmap::FindByResourceTitle(const TransparencyBitmap& fill)
{
    return FindByResourceTitle(fill.GetResource());
}

AppFillTablePGOpacity& AppFillTablePGOpacity::GetInstance()
{
    static AppFillTablePGOpacity table;
    table.EnsureLoaded();
    return table;
}

const AppFillTableBitmap::Folders& AppFillTablePGOpacity::GetFolders() const
{
    static const Folders folders{L"PGTHUMBNAILROOTDIR",    L"Fills/PhotoEdge/Thumbnails", L"PGRELATIVEROOTDIR",
                                 L"Fills/PhotoEdge/Originals", L"PhotoThumbs",           L"PhotoFills"};
    return folders;
}

AppFillTableReflectionMap& AppFillTableReflectionMap::GetInstance()
{
    static AppFillTableReflectionMap table;
    table.EnsureLoaded();
    return table;
}

const AppFillTableBitmap::Folders& AppFillTableReflectionMap::GetFolders() const
{
    static const Folders folders{L"ReflectionMapThumbnailRootDir", L"Fills/ReflectionMaps/Thumbnails",
                                 L"ReflectionMapRelativeRootDir",  L"Fills/ReflectionMaps/Originals",
                                 L"ReflectionMapThumbs",           L"ReflectionMapFills"};
    return folders;
}
