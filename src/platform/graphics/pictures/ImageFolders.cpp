#include "platform/graphics/pictures/ImageFolders.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>

#include "platform/common/OCAppPaths.h"
#include "platform/common/OCStringConv.h"
#include "platform/system/OCAppRegistry.h"

namespace fs = std::filesystem;

namespace OrvelGDI {

namespace {

constexpr const wchar_t* kDirectories = L"Directories";
constexpr const wchar_t* kWizardImagesKey = L"Directories\\WizardImagesDir";
constexpr const wchar_t* kResourceImages = L"ResourceImages";
// The user's settings, then the installation's (where the shipped folders are named).
constexpr int kSettingsTrees[] = {0, 2};

bool StartsWithPath(const std::wstring& name)
{
    if (name.size() < 4)
        return false;
    const wchar_t* path = L"path";
    for (size_t i = 0; i < 4; ++i)
        if (std::towlower(name[i]) != wint_t(path[i]))
            return false;
    return true;
}

bool Inside(const fs::path& file, const fs::path& folder)
{
    std::error_code ec;
    const fs::path realFile = fs::canonical(file, ec);
    if (ec)
        return false;
    const fs::path realFolder = fs::canonical(folder, ec);
    if (ec)
        return false;
    auto f = realFile.begin();
    for (auto d = realFolder.begin(); d != realFolder.end(); ++d, ++f)
        if (f == realFile.end() || *f != *d)
            return false;
    return f != realFile.end();
}

} // namespace

fs::path ImageFolders::SafeFileName(const fs::path& name)
{
    const std::wstring text = OCFromPath(name);
    const size_t cut = text.find_last_of(L"/\\");
    const std::wstring last = cut == std::wstring::npos ? text : text.substr(cut + 1);
    if (last.empty() || last == L"." || last == L"..")
        return {};
    return OCToPath(last);
}

bool ImageFolders::FindIn(const fs::path& folder, const fs::path& fileName, fs::path& found)
{
    if (folder.empty() || fileName.empty())
        return false;
    const fs::path candidate = folder / fileName;
    std::error_code ec;
    if (!fs::is_regular_file(candidate, ec) || !Inside(candidate, folder))
        return false;
    found = candidate;
    return true;
}

bool ImageFolders::FindInAny(const std::vector<fs::path>& folders, const fs::path& name, fs::path& found)
{
    const fs::path fileName = SafeFileName(name);
    if (fileName.empty())
        return false;
    for (const fs::path& folder : folders)
        if (FindIn(folder, fileName, found))
            return true;
    return false;
}

std::vector<fs::path> ImageFolders::WizardImageFolders()
{
    std::vector<fs::path> folders;
    for (int type : kSettingsTrees) {
        OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(type);
        std::vector<std::wstring> names, values;
        if (settings && settings->GetValueNameList(kWizardImagesKey, names, &values))
            for (size_t i = 0; i < names.size() && i < values.size(); ++i)
                if (StartsWithPath(names[i]) && OCToPath(values[i]).is_absolute())
                    folders.push_back(OCToPath(values[i]));
    }
    if (const fs::path data = OCAppPaths::GetDataFolder(); !data.empty())
        folders.push_back(data / "wizardimages");
    return folders;
}

namespace {

// The resource-images tree of one root as listed once: its folders in list
// order and, by file name, the folders that held such a file, so that a
// missing name costs no look into thousands of folders.
struct ResourceTree {
    std::vector<fs::path> folders;
    std::unordered_map<std::string, std::vector<size_t>> byName;
};

std::shared_ptr<const ResourceTree> ListResourceTree()
{
    std::wstring rootText;
    for (int type : kSettingsTrees)
        if (OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(type); settings && rootText.empty())
            rootText = settings->GetString(kDirectories, kResourceImages);
    if (rootText.empty())
        return nullptr;
    static std::mutex lock;
    static std::map<std::wstring, std::shared_ptr<const ResourceTree>> listed;
    std::lock_guard guard(lock);
    if (auto it = listed.find(rootText); it != listed.end())
        return it->second;
    auto tree = std::make_shared<ResourceTree>();
    const fs::path root = OCToPath(rootText);
    std::error_code ec;
    // A relative setting would depend on the working folder of the moment.
    if (root.is_absolute() && fs::is_directory(root, ec)) {
        std::vector<fs::path> files;
        tree->folders.push_back(root);
        // Links to folders are not followed: they could lead out of the tree or round in a circle.
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end && tree->folders.size() < ImageFolders::kMaxListedFolders &&
             files.size() < ImageFolders::kMaxListedFiles;
             it.increment(ec)) {
            if (it->is_symlink(ec) && it->is_directory(ec))
                continue;
            if (it->is_directory(ec))
                tree->folders.push_back(it->path());
            else
                files.push_back(it->path());
        }
        std::sort(tree->folders.begin() + 1, tree->folders.end());
        for (const fs::path& file : files) {
            const auto folder = std::lower_bound(tree->folders.begin() + 1, tree->folders.end(), file.parent_path());
            const size_t index = folder != tree->folders.end() && *folder == file.parent_path()
                                     ? size_t(folder - tree->folders.begin())
                                     : 0; // a file of the root itself
            tree->byName[file.filename().string()].push_back(index);
        }
        for (auto& [name, indices] : tree->byName)
            std::sort(indices.begin(), indices.end());
    }
    listed.emplace(rootText, tree);
    return tree;
}

} // namespace

std::vector<fs::path> ImageFolders::ResourceImageFolders()
{
    const auto tree = ListResourceTree();
    return tree ? tree->folders : std::vector<fs::path>{};
}

bool ImageFolders::FindInResourceImages(const fs::path& name, fs::path& found)
{
    const fs::path fileName = SafeFileName(name);
    const auto tree = ListResourceTree();
    if (fileName.empty() || !tree)
        return false;
    const auto it = tree->byName.find(fileName.string());
    if (it == tree->byName.end())
        return false;
    for (size_t index : it->second)
        if (FindIn(tree->folders[index], fileName, found))
            return true;
    return false;
}

} // namespace OrvelGDI
