#include "app/restart/SampleDocuments.h"

#include "document/recent/RecentFileList.h"
#include "platform/common/OCFileName.h"
#include "platform/common/OCFindFiles.h"

#include <algorithm>

SampleDocuments::SampleDocuments(std::filesystem::path folder, std::wstring extension)
    : m_folder(std::move(folder)), m_extension(std::move(extension))
{
}

std::vector<std::filesystem::path> SampleDocuments::Find() const
{
    std::vector<std::filesystem::path> found;
    if (m_folder.empty())
        return found;
    OCFindFiles(m_folder / (L"*." + m_extension), found);
    return found;
}

bool SampleDocuments::IsSampleDocument(const std::filesystem::path& fileName) const
{
    const std::filesystem::path canonical = OCFileName(fileName).GetCanonicalForm();
    for (const std::filesystem::path& sample : Find())
        if (OCFileName(sample).GetCanonicalForm() == canonical)
            return true;
    return false;
}

bool SampleDocuments::SeedRecentFiles(RecentFileList& list) const
{
    std::vector<std::filesystem::path> samples = Find();
    if (samples.empty())
        return false;
    // Each add goes to the top: add the last first.
    std::sort(samples.begin(), samples.end());
    std::reverse(samples.begin(), samples.end());
    for (const std::filesystem::path& sample : samples)
        list.Add(sample);
    return true;
}
