#include "app/MultiDocTemplate.h"

#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/OCVersionString.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::atomic<bool> g_nextOpenUntitled{false};

const wchar_t* const kBackupSuffixes[] = {L".bak", L".orvelbackup"};

bool IsBackupFileName(const fs::path& path)
{
    const std::wstring name = OCAsciiLower(OCFromPath(path.filename()));
    return std::any_of(std::begin(kBackupSuffixes), std::end(kBackupSuffixes),
                       [&](const wchar_t* suffix) { return name.ends_with(suffix); });
}

// Whether the file can be written, and the error when not (0 when it can).
int ProbeWritable(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

} // namespace

MultiDocTemplate::MultiDocTemplate()
    : m_documentName(OCVersionString::Expand(L"%=DocNameUpper%"))
{
}

MultiDocTemplate::~MultiDocTemplate() = default;

void MultiDocTemplate::SetNextOpenUntitled(bool on)
{
    g_nextOpenUntitled = on;
}

KendrelDoc* MultiDocTemplate::NewDocument()
{
    auto document = std::make_unique<KendrelDoc>();
    if (!document->OnNewDocument())
        return nullptr;
    SetUntitledTitle(*document, m_untitledCount + 1);
    m_documents.push_back(std::move(document));
    return m_documents.back().get();
}

KendrelDoc* MultiDocTemplate::AddDocument(std::unique_ptr<KendrelDoc> document)
{
    if (!document)
        return nullptr;
    m_documents.push_back(std::move(document));
    return m_documents.back().get();
}

bool MultiDocTemplate::IsPristine(const KendrelDoc& document)
{
    return document.CountObjects() == 0 && !document.IsModified() && document.GetPathName().empty();
}

KendrelDoc* MultiDocTemplate::FindReusableDocument() const
{
    for (auto it = m_documents.rbegin(); it != m_documents.rend(); ++it)
        if (IsPristine(**it))
            return it->get();
    return nullptr;
}

KendrelDoc* MultiDocTemplate::FindDocumentByPath(const fs::path& path) const
{
    const std::wstring wanted = OCAsciiLower(OCFromPath(path));
    for (const auto& document : m_documents)
        if (!document->GetPathName().empty() && OCAsciiLower(OCFromPath(document->GetPathName())) == wanted)
            return document.get();
    return nullptr;
}

void MultiDocTemplate::SetUntitledTitle(KendrelDoc& document, int number)
{
    document.SetTitle(m_documentName.empty() ? std::wstring(L"Untitled") : m_documentName + std::to_wstring(number));
    ++m_untitledCount;
}

void MultiDocTemplate::MakeUntitled(KendrelDoc& document)
{
    document.SetPathName({});
    SetUntitledTitle(document, m_untitledCount + 1);
    // A copy of the file, not the file: saving asks for a name.
    document.GetFileLock().Release();
    document.SetModifiedFlag(true);
}

KendrelDoc* MultiDocTemplate::OpenDocumentFileEx(const fs::path& path, bool setPathName)
{
    if (path.empty())
        return NewDocument();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        // The document's own open tells the user what is wrong with the path.
        KendrelDoc reporter;
        reporter.OnOpenDocument(path);
        return nullptr;
    }
    const int probeError = ProbeWritable(path);
    const bool empty = fs::file_size(path, ec) == 0 && !ec;

    KendrelDoc* document = empty ? nullptr : FindReusableDocument();
    std::unique_ptr<KendrelDoc> created;
    if (!document) {
        created = std::make_unique<KendrelDoc>();
        document = created.get();
    }
    if (empty) {
        if (!document->OnNewDocument())
            return nullptr;
        document->SetPathName(path);
        document->SetTitle(OCFromPath(path));
    } else if (!document->OnOpenDocument(path)) {
        return nullptr; // a reused blank document stays as it was emptied
    }
    if (created) {
        m_documents.push_back(std::move(created));
        document = m_documents.back().get();
    }

    bool untitled = g_nextOpenUntitled.exchange(false) || m_openUntitled || IsBackupFileName(path);
    if (!untitled && probeError != 0 && !empty) {
        const unsigned question = probeError == EBUSY || probeError == ETXTBSY ? 5139 : 5138;
        untitled = DocumentPrompt().AskYesNo(OCFormatString(OCResString(question).AsCString(), OCFromPath(path)));
    }
    if (untitled)
        MakeUntitled(*document);
    else if (!setPathName)
        document->SetPathName({});
    return document;
}

KendrelDoc* MultiDocTemplate::OpenDocumentUntitled(const fs::path& path)
{
    m_openUntitled = true;
    KendrelDoc* document = OpenDocumentFileEx(path, false);
    m_openUntitled = false;
    return document;
}

bool MultiDocTemplate::RevertDocument(KendrelDoc& document)
{
    const fs::path path = document.GetPathName();
    if (path.empty() || !document.OnOpenDocument(path))
        return false;
    document.OnHint(KendrelDoc::HINT_TITLE, nullptr);
    return true;
}

void MultiDocTemplate::CloseDocument(KendrelDoc* document)
{
    m_documents.erase(std::remove_if(m_documents.begin(), m_documents.end(),
                                     [&](const std::unique_ptr<KendrelDoc>& d) { return d.get() == document; }),
                      m_documents.end());
}
