#include "platform/common/OCAutoSave.h"

#include "platform/common/OCAtomicFile.h"
#include "platform/common/OCFileName.h"
#include "platform/common/OCStringConv.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* kCopyExt = ".vtp";
constexpr const char* kInfoExt = ".info";
// A record is two lines; anything longer is not ours.
constexpr std::uintmax_t kMaxInfoSize = 64 * 1024;

fs::path InfoOf(const fs::path& copy)
{
    fs::path info = copy;
    info.replace_extension(kInfoExt);
    return info;
}

} // namespace

OCAutoSave::~OCAutoSave()
{
    DeleteCopy();
}

fs::path OCAutoSave::GetBackupName()
{
    if (m_copy.empty() && !m_folder.empty()) {
        std::error_code ec;
        fs::create_directories(m_folder, ec);
        // The name is taken at once, so two documents never share a copy.
        m_copy = OCFileName::GetNewTempFileName(L"autosave-", L"vtp", m_folder);
    }
    return m_copy;
}

void OCAutoSave::SetModified(bool modified, Clock::time_point now)
{
    if (modified && !m_modified)
        m_since = now;
    m_modified = modified;
}

bool OCAutoSave::IsDue(Clock::time_point now) const
{
    return m_enabled && m_paused == 0 && m_modified && !m_inProgress && !m_folder.empty() &&
           now - m_since >= m_interval;
}

void OCAutoSave::EndSave(bool written, const fs::path& documentPath, const std::wstring& title, Clock::time_point now)
{
    m_inProgress = false;
    if (!written)
        return;
    // The next copy is due one interval after this one.
    m_since = now;
    if (!m_copy.empty())
        OCAtomicFile::Write(InfoOf(m_copy), documentPath.string() + "\n" + OCToUtf8(title) + "\n");
}

void OCAutoSave::DocumentSaved()
{
    DeleteCopy();
    m_modified = false;
}

void OCAutoSave::DeleteCopy()
{
    if (m_copy.empty())
        return;
    Discard(m_copy);
    m_copy.clear();
}

std::vector<OCAutoSave::Recoverable> OCAutoSave::FindRecoverable(const fs::path& folder)
{
    std::vector<Recoverable> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path copy = it->path();
        if (copy.extension() != kCopyExt || !it->is_regular_file(ec))
            continue;
        // A copy without its record was cut short before it was complete.
        const fs::path info = InfoOf(copy);
        std::error_code sizeError;
        const auto size = fs::file_size(info, sizeError);
        if (sizeError || size > kMaxInfoSize || fs::file_size(copy, sizeError) == 0)
            continue;
        std::ifstream in(info, std::ios::binary);
        std::string path, title;
        if (!std::getline(in, path) || !std::getline(in, title))
            continue;
        found.push_back({copy, fs::path(path), OCFromUtf8(title)});
    }
    return found;
}

void OCAutoSave::Discard(const fs::path& copy)
{
    std::error_code ec;
    fs::remove(copy, ec);
    fs::remove(InfoOf(copy), ec);
}

void OCAutoSave::DeleteAll(const fs::path& folder)
{
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path ext = it->path().extension();
        if ((ext == kCopyExt || ext == kInfoExt) && it->is_regular_file(ec))
            doomed.push_back(it->path());
    }
    for (const fs::path& file : doomed)
        fs::remove(file, ec);
}
