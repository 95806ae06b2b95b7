// KendrelDoc: the open and save roads, the modified flag and the automatic
// copies.
#include "document/core/KendrelDoc.h"
#include "platform/story/CRoot.h"

#include "document/core/AppSettingsSource.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "document/core/IDocModel.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/ISpread.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/common/OCAutoSave.h"
#include "platform/graphics/pictures/CGDIResourceManager.h"
#include "platform/common/OCFileName.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/archive/OCTempFile.h"
#include "platform/kernel/diagnostics/Diagnostics.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::atomic<bool> g_wizardMode{false};
std::atomic<bool> g_templateMode{false};

const wchar_t* const kBackupFileSuffix = L".orvelbackup";

std::wstring Text(unsigned id)
{
    return OCResString(id).AsCString();
}

bool SameFile(const fs::path& a, const fs::path& b)
{
    return !a.empty() && !b.empty() && OCFileName(a).IsSameFileAs(OCFileName(b));
}

// ".orvelbackup" removed wherever it stands, then appended once.
fs::path BackupFileName(const fs::path& path)
{
    std::wstring text = OCFromPath(path);
    for (size_t at; (at = text.find(kBackupFileSuffix)) != std::wstring::npos;)
        text.erase(at, std::wcslen(kBackupFileSuffix));
    return OCFileName::MakeBackupName(OCToPath(text), kBackupFileSuffix);
}

// Hard-links the file to the backup name, so the file itself never leaves its
// place; copies where links are not possible.
bool LinkOrCopy(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::remove(to, ec);
    if (::link(from.c_str(), to.c_str()) == 0)
        return true;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

} // namespace

void KendrelDoc::SetApplicationModes(bool wizard, bool templateMode)
{
    g_wizardMode = wizard;
    g_templateMode = templateMode;
}

bool KendrelDoc::IsWizardMode()
{
    return g_wizardMode;
}

bool KendrelDoc::IsTemplateMode()
{
    return g_templateMode;
}

void KendrelDoc::SetPathName(const fs::path& path)
{
    m_pathName = path;
    if (!path.empty())
        m_title = OCFromPath(path.filename());
}

std::wstring KendrelDoc::GetFrameTitle() const
{
    std::wstring title = m_title;
    if (IsModified() && !title.ends_with(L" *"))
        title += L" *";
    return title;
}

void KendrelDoc::SetModifiedFlag(bool modified)
{
    if (m_modifiedFrozen)
        return;
    m_modified = modified;
    if (!modified)
        MarkClean();
    if (m_autoSave)
        m_autoSave->SetModified(IsModified());
}

bool KendrelDoc::FreezeModifiedFlag(bool freeze)
{
    const bool previous = m_modifiedFrozen;
    m_modifiedFrozen = freeze;
    return previous;
}

void KendrelDoc::ResetFileState()
{
    for (const fs::path& file : m_filesToDelete) {
        std::error_code ec;
        fs::remove(file, ec);
    }
    m_filesToDelete.clear();
    m_lastPath.clear();
    m_openKind = OPEN_UNKNOWN;
}

void KendrelDoc::DeleteContents()
{
    StopPictureWorkers();
    {
        Lock lock(m_lock);
        ResetFileState();
        RemoveAllSpreads();
        RemoveAllMasterSpreads();
        m_typedSpreads.DeleteAll();
        SetThemeGraphicMgr(nullptr);
        m_nameCounters.clear();
        m_htmlIdRegistry.Clear();
        m_site = SiteSettings();
        m_docSettings = CreateDocSettings();
        m_effectsDone = false;
        m_siteStructure.reset();
        m_keyedObjects.clear();
        SetSpellChecker();
        m_siteResources.clear();
        m_snapGrid = CSnapGrid();
        m_colourManager.LoadDefaults();
        ClearSchemes();
        m_schemeColourNames.clear();
        m_printServiceInfo.reset();
        m_objectStyleSheet.reset();
        m_rssFeeds.reset();
        m_fontMap = Kernel::CPtr<OCFontMap>(new OCFontMap);
        if (m_storyRoot)
            m_storyRoot->SetFontMap(m_fontMap);
        m_signature.SetCurrent();
        m_modified = false;
        ClearUndoStacks();
        // After everything that held resources: a new file starts with a new table.
        m_resources = MakeResourceTable();
        // The spreads and undo steps that held the old stories are gone.
        RenewStoryRoot();
        MakeDocumentRecords();
    }
    OnHint(HINT_DOCUMENT_EMPTIED, this);
}

bool KendrelDoc::OnNewDocument()
{
    m_fileLock.Release();
    DeleteContents();
    m_openKind = OPEN_PACKAGE;
    m_pathName.clear();
    m_summary = OCFFSummaryInfo::CreateDefault();
    m_summary.SetAppName(Text(5023));
    m_summary.created = m_summary.modified = std::time(nullptr);
    if (m_docModel)
        m_docModel->BuildDefaultSpreads();
    NotifyPageModelListeners(nullptr);
    m_loadedCleanly = false;
    SetModifiedFlag(false);
    return true;
}

bool KendrelDoc::OnOpenDocument(const fs::path& path)
{
    m_fileLock.Release();
    // Before the lock: the workers' jobs take it.
    StopPictureWorkers();
    bool ok = false;
    {
        Lock lock(m_lock);
        OnHint(HINT_OPENING, nullptr);
        OCCompressionArchive archive;
        if (!OCCompressionArchive::IsArchiveFile(path)) {
            // Compound-storage documents are not read: the file is explained
            // as one that is not a document of this program.
            DeleteContents();
            if (!m_quiet)
                DocumentPrompt().ShowMessage(OCFormatString(Text(2354), OCFromPath(path)),
                                             IDocumentPrompt::Icon::Warning);
        } else if (!archive.OpenArchive(path)) {
            DeleteContents();
            if (!m_quiet)
                DocumentPrompt().ShowMessage(archive.GetErrorText(), IDocumentPrompt::Icon::Error);
        } else {
            ok = OpenPackage(archive, path, false);
            archive.CloseArchive();
        }
    }
    if (!ok) {
        OnHint(HINT_OPEN_FAILED, nullptr);
        OnHint(HINT_TITLE, nullptr);
        return false;
    }
    m_lastPath = path;
    SetPathName(path);
    m_modified = false;
    MarkClean();
    if (m_autoSave)
        m_autoSave->DocumentSaved();
    OnHint(HINT_RELOADED, nullptr);
    OnHint(HINT_TITLE, nullptr);
    m_fileLock.SetPath(path);
    if (!m_quiet && m_kind == 0) {
        const std::wstring notice = m_signature.NewerVersionMessage();
        if (!notice.empty())
            DocumentPrompt().ShowMessage(notice, IDocumentPrompt::Icon::Information);
        CheckMissingFonts();
        AddDocumentFontsToMRU();
    }
    return true;
}

bool KendrelDoc::OpenPackage(OCCompressionArchive& archive, const fs::path& path, bool autoSaveCopy)
{
    if (m_kind != 5)
        DeleteContents();
    m_openKind = OPEN_PACKAGE;
    bool ok = false;
    try {
        ok = ReadPackage(archive, autoSaveCopy);
    } catch (const CException& e) {
        ReportSaveLoadException(path, e, false);
    } catch (const std::exception&) {
        // Out of memory or a damaged structure the readers did not foresee.
        ReportSaveLoadException(path, CArchiveException(CArchiveException::genericException), false);
    }
    if (!ok) {
        DeleteContents();
        m_loading = false;
    }
    return ok;
}

bool KendrelDoc::RecoverFrom(const fs::path& copy, const fs::path& originalPath, const std::wstring& title)
{
    StopPictureWorkers();
    OCCompressionArchive archive;
    if (!archive.OpenArchive(copy)) {
        if (!m_quiet)
            DocumentPrompt().ShowMessage(archive.GetErrorText(), IDocumentPrompt::Icon::Error);
        return false;
    }
    if (!OpenPackage(archive, copy, true))
        return false;
    archive.CloseArchive();
    m_pathName = originalPath;
    m_title = title;
    m_lastPath = originalPath;
    if (!originalPath.empty())
        m_fileLock.SetPath(originalPath);
    SetModifiedFlag(true);
    OnHint(HINT_RELOADED, nullptr);
    OnHint(HINT_TITLE, nullptr);
    return true;
}

void KendrelDoc::ReportSaveLoadException(const fs::path& path, const CException& e, bool saving)
{
    if (m_quiet)
        return;
    const auto* archive = dynamic_cast<const CArchiveException*>(&e);
    static constexpr int kExplained[] = {1, 3, 5, 6, 7};
    if (archive && !saving && std::find(std::begin(kExplained), std::end(kExplained), archive->m_cause) != std::end(kExplained)) {
        Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Files,
                         "Load Exception Code " + std::to_string(archive->m_cause));
        DocumentPrompt().ShowMessage(m_signature.LoadFailureMessage(OCFromPath(path), IsWizardMode()),
                                     IDocumentPrompt::Icon::Warning);
        return;
    }
    DocumentPrompt().ShowMessage(e.GetErrorMessage(), IDocumentPrompt::Icon::Error);
}

int KendrelDoc::WritePackageFile(const fs::path& path, std::wstring& errorText, bool verify)
{
    OCCompressionArchive archive;
    if (!archive.CreateArchive(path, true, true)) {
        errorText = archive.GetErrorText();
        return -1;
    }
    int result = WritePackage(archive, errorText);
    if (result < 0) {
        archive.CloseArchive(true);
    } else if (!archive.CloseArchive()) {
        errorText = archive.GetErrorText();
        result = -1;
    }
    if (result >= 0 && verify) {
        OCCompressionArchive check;
        if (!check.OpenArchive(path) || !check.FileExists("document.xml")) {
            errorText = check.GetErrorText().empty() ? L"Verify" : check.GetErrorText();
            result = -1;
        }
        check.CloseArchive();
    }
    if (result < 0) {
        std::error_code ec;
        fs::remove(path, ec);
    }
    return result;
}

bool KendrelDoc::MakeBackup(const fs::path& target, std::wstring& errorText)
{
    if (LinkOrCopy(target, OCFileName::MakeBackupName(target)))
        return true;
    errorText = L"MakeBackupName";
    return false;
}

bool KendrelDoc::ReportSaveFailure(const fs::path& target, const std::wstring& errorText)
{
    if (!m_quiet) {
        const std::wstring text = errorText.empty()
                                      ? OCFormatString(Text(2667), OCFromPath(target))
                                      : OCFormatString(Text(2668), OCFromPath(target), errorText);
        DocumentPrompt().ShowMessage(text, IDocumentPrompt::Icon::Error);
    }
    return false;
}

bool KendrelDoc::SafeSave(const fs::path& requested)
{
    const bool autoSaving = m_autoSave && m_autoSave->IsInProgress();
    // A link stays a link: the file it names is replaced.
    const fs::path target = OCResolveWriteTarget(requested);
    if (m_summaryTitleDue) {
        m_summary.title = OCFromPath(target.filename());
        m_summary.revision = 0;
    }
    const bool isCurrentFile = SameFile(target, m_pathName);
    std::error_code ec;
    const bool exists = fs::exists(target, ec);
    std::wstring errorText;

    if (!exists || autoSaving) {
        if (isCurrentFile)
            m_loadedCleanly = false;
        if (WritePackageFile(target, errorText, true) < 0)
            return ReportSaveFailure(target, errorText);
        m_lastWritten = target;
        return true;
    }

    // Another holder of the file (a second copy of the program with the
    // document open) keeps it: it is not replaced under them.
    if (!CFileLock::CanWrite(target))
        return ReportSaveFailure(target, Text(2730));

    for (;;) {
        const fs::path temp = OCMakeTempFileNear(target, ec);
        if (temp.empty())
            return ReportSaveFailure(target, L"MakeTempFileNameAPI");
        if (WritePackageFile(temp, errorText, true) < 0) {
            fs::remove(temp, ec);
            return ReportSaveFailure(target, errorText);
        }
        if (GetAppSettingBool(L"Save Preserves Backups", false) && (m_loadedCleanly || !isCurrentFile) &&
            !MakeBackup(target, errorText)) {
            fs::remove(temp, ec);
            return ReportSaveFailure(target, errorText);
        }
        m_loadedCleanly = m_loadedCleanly && !isCurrentFile;
        // The rename replaces the file in one step: at every moment the
        // target is the old document or the new one.
        const fs::path destination = m_backupFile ? BackupFileName(target) : target;
        if (OCCommitTempFile(temp, destination, ec)) {
            m_lastWritten = destination;
            return true;
        }
        const std::wstring question = OCFormatString(Text(2669), OCFromPath(target));
        if (m_quiet || !DocumentPrompt().AskRetry(question))
            return ReportSaveFailure(target, L"CopyFile");
    }
}

bool KendrelDoc::OnSaveDocument(const fs::path& path)
{
    const bool autoSaving = m_autoSave && m_autoSave->IsInProgress();
    const bool replaces = !autoSaving;
    m_fileLock.Unlock();
    bool ok = false;
    {
        Lock lock(m_lock);
        ok = SafeSave(path);
    }
    if (ok && replaces) {
        m_openKind = OPEN_PACKAGE;
        m_lastPath = path;
        DocSignature saved;
        saved.TakeHistoryFrom(m_signature);
        m_signature = saved;
        m_summaryTitleDue = false;
        SetModifiedFlag(false);
        if (m_autoSave)
            m_autoSave->DocumentSaved();
        m_fileLock.SetPath(path);
    } else {
        m_fileLock.Lock();
    }
    return ok;
}

bool KendrelDoc::DoFileSave()
{
    if (m_openKind != OPEN_PDF && m_openKind != OPEN_UNKNOWN && !m_pathName.empty()) {
        bool ask = false, older = false;
        int answer = m_signature.CheckOverwrite(ask, older);
        if (ask)
            answer = m_quiet ? DocSignature::kCancel : DocumentPrompt().AskOverwriteVersion(Text(older ? 10576 : 10575));
        if (answer == DocSignature::kCancel)
            return false;
        if (answer != DocSignature::kSaveToNewFile)
            return OnSaveDocument(m_pathName);
    }
    return DoSave({}, true);
}

bool KendrelDoc::DoSave(fs::path path, bool replace)
{
    const bool asked = path.empty();
    if (asked) {
        path = m_pathName;
        if (path.empty()) {
            // The title up to the first character a file name cannot hold.
            std::wstring name = m_title.substr(0, m_title.find_first_of(L"\"<>?:*|/\\."));
            path = OCToPath(name + L".vtp");
        }
        if (m_quiet || !DocumentPrompt().AskSaveFileName(path, replace))
            return false;
    }
    std::error_code ec;
    if (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0) {
        if (!m_quiet)
            DocumentPrompt().ShowMessage(Text(2731), IDocumentPrompt::Icon::Warning);
        return false;
    }
    const bool changed = !SameFile(path, m_pathName);
    // Save a Copy As keeps the document's own state.
    bool ok;
    if (replace) {
        ok = OnSaveDocument(path);
    } else {
        m_fileLock.Unlock();
        {
            Lock lock(m_lock);
            ok = SafeSave(path);
        }
        m_fileLock.Lock();
    }
    // A failed save never deletes the file at the chosen path: it may be
    // the file the user chose to overwrite, which the save left whole.
    if (!ok)
        return false;
    if (replace) {
        if (m_backupFile) {
            const fs::path backup = BackupFileName(path);
            if (!SameFile(m_lastWritten, backup)) {
                // A new file was written under the chosen name: it takes the
                // backup name, and a failed move is the save's failure (the
                // document never names a file that is not there).
                m_fileLock.Release();
                fs::remove(backup, ec);
                if (!OCFileName::MoveFile(m_lastWritten, backup))
                    return ReportSaveFailure(backup, L"MoveFile");
            }
            SetPathName(backup);
            m_fileLock.SetPath(backup);
            m_lastPath = backup;
        } else {
            SetPathName(path);
        }
        if (changed)
            OnHint(HINT_PATH_CHANGED, nullptr);
    }
    OnHint(HINT_TITLE, nullptr);
    return true;
}

bool KendrelDoc::AutoSaveIfDue()
{
    if (!m_autoSave || !m_autoSave->IsDue())
        return false;
    return AutoSaveNow();
}

bool KendrelDoc::AutoSaveNow()
{
    if (!m_autoSave || !IsModified())
        return true;
    const fs::path copy = m_autoSave->GetBackupName();
    if (copy.empty())
        return false;
    const int64_t revision = m_summary.revision;
    const bool quiet = m_quiet;
    // An automatic copy never asks anything of the user.
    m_quiet = true;
    m_autoSave->BeginSave();
    bool ok = false;
    {
        Lock lock(m_lock);
        std::wstring errorText;
        ok = WritePackageFile(copy, errorText, true) >= 0;
    }
    m_autoSave->EndSave(ok, m_pathName, m_title);
    m_quiet = quiet;
    m_summary.revision = revision;
    return ok;
}
