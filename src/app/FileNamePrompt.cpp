#include "app/FileNamePrompt.h"

#include "platform/common/OCFileName.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/OCVersionString.h"
#include "platform/system/OCRegistry.h"

namespace {

constexpr const wchar_t* kDirectories = L"Directories";

std::filesystem::path Remembered(const OCRegistry* user, const std::wstring& ext)
{
    std::wstring folder;
    if (user && !ext.empty() && user->Get(kDirectories, OCAsciiLower(ext), folder) && !folder.empty())
        return OCToPath(folder);
    return {};
}

std::filesystem::path WithSeparator(std::filesystem::path folder)
{
    if (!folder.empty() && folder.has_filename())
        folder /= "";
    return folder;
}

} // namespace

FileNamePrompt::Plan FileNamePrompt::Make(const Request& request, const OCRegistry* user,
                                          const std::filesystem::path& documents,
                                          const std::filesystem::path& myTemplates)
{
    const std::wstring docExt = OCVersionString(25026).Str();
    const std::wstring templateExt = OCVersionString::Expand(L"%=FileExtensionTemplate%");

    const OCFileName name{std::wstring_view(request.fileName)};
    Plan plan;
    plan.defaultExt = name.GetExt().empty() ? docExt : name.GetExt();
    plan.defaultFile = name.GetTitle();

    std::filesystem::path folder = OCToPath(name.GetPath());
    if (folder.empty())
        folder = Remembered(user, plan.defaultExt);
    if (folder.empty())
        folder = documents;
    plan.initialFolder = WithSeparator(folder);

    std::filesystem::path docFolder = Remembered(user, docExt);
    plan.documentFolder = WithSeparator(docFolder.empty() ? documents : docFolder);
    std::filesystem::path templateFolder = Remembered(user, templateExt);
    plan.templateFolder = WithSeparator(templateFolder.empty() ? myTemplates : templateFolder);

    for (const FileNameFilter& f : request.typeFilters) {
        if (!f.text.empty() && !f.pattern.empty())
            plan.filters.push_back(f);
    }
    if (request.addTemplateFilter)
        plan.filters.push_back({OCVersionString(2732).Str(), L"*." + OCVersionString(25021).Str()});
    if (request.wizardMode)
        plan.filters.push_back({L"Zip Archive (*.zip)", L"*.zip"});
    // "*" rather than "*.*": names without a dot are files too.
    plan.filters.push_back({L"All Files (*)", L"*"});
    plan.selectedPattern = L"*." + plan.defaultExt;
    return plan;
}

bool FileNamePrompt::Remember(OCRegistry& user, const std::filesystem::path& chosen)
{
    const OCFileName name(chosen);
    const std::wstring ext = name.GetExt();
    const std::wstring folder = name.GetPath();
    if (ext.empty() || folder.empty())
        return false;
    return user.Set(kDirectories, OCAsciiLower(ext), folder);
}
