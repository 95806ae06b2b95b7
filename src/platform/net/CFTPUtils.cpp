#include "platform/net/CFTPUtils.h"

#include "platform/net/CInetFileList.h"
#include "platform/net/OCFtpSession.h"

#include <map>
#include <set>

namespace {

using Status = CFtpUpdateResult::Status;

Status FromSession(OCFtpSession::Status status)
{
    switch (status) {
    case OCFtpSession::Status::kOk: return Status::kOk;
    case OCFtpSession::Status::kLoginDenied: return Status::kLoginDenied;
    case OCFtpSession::Status::kBadAddress: return Status::kBadAddress;
    case OCFtpSession::Status::kUntrustedServer: return Status::kUntrustedServer;
    default: return Status::kFailed;
    }
}

// Whether a file exists on the server, one folder listing per folder.
class RemoteNames {
public:
    explicit RemoteNames(OCFtpSession& session) : m_session(session) {}
    OCFtpSession::Status Has(const std::string& path, bool& exists)
    {
        const size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
        auto found = m_folders.find(folder);
        if (found == m_folders.end()) {
            std::set<std::string> names;
            const auto status = m_session.List(folder, names);
            if (status != OCFtpSession::Status::kOk)
                return status;
            found = m_folders.emplace(folder, std::move(names)).first;
        }
        exists = found->second.count(slash == std::string::npos ? path : path.substr(slash + 1)) != 0;
        return OCFtpSession::Status::kOk;
    }

private:
    OCFtpSession& m_session;
    std::map<std::string, std::set<std::string>> m_folders;
};

} // namespace

CFtpUpdateResult CFTPUtils::DoFtpUpdate(const CFTPInfo& account, const std::filesystem::path& localRoot,
                                        const std::vector<std::string>& writtenFiles,
                                        const CInetUploadOptions& options, const std::wstring& documentName,
                                        const Progress& progress)
{
    CFtpUpdateResult result;
    OCFtpSession session(account);
    if (account.GetBaseUrl().empty()) {
        result.status = Status::kBadAddress;
        return result;
    }

    // The previous list; its absence means nothing on the server is ours yet.
    CInetFileList previous;
    std::string bytes;
    const auto download = session.Download(CInetFileList::kFileName, bytes);
    if (download == OCFtpSession::Status::kOk) {
        if (!previous.Parse(bytes)) {
            // Someone else's file under our list's name: touch nothing.
            result.status = Status::kForeignManifest;
            result.error = "the upload list on the server cannot be read";
            return result;
        }
    } else if (download != OCFtpSession::Status::kNotFound) {
        result.status = FromSession(download);
        result.error = session.GetLastError();
            result.serverKey = session.GetRefusedServerKey();
        return result;
    } else {
        // A missing list must not hide a login that failed.
        std::set<std::string> names;
        const auto test = session.List("", names);
        if (test != OCFtpSession::Status::kOk) {
            result.status = FromSession(test);
            result.error = session.GetLastError();
            result.serverKey = session.GetRefusedServerKey();
            return result;
        }
        if (names.count(CInetFileList::kFileName)) {
            result.status = Status::kForeignManifest;
            result.error = "the upload list on the server cannot be read";
            return result;
        }
    }

    // What is to be sent.
    CInetFileList next;
    next.SetDocumentName(documentName);
    std::vector<std::pair<std::string, CInetFileList::Entry>> toSend;
    RemoteNames remote(session);
    for (const std::string& path : writtenFiles) {
        CInetFileList::Entry entry;
        if (!CInetFileList::IsSafeRelativePath(path) || path == CInetFileList::kFileName ||
            !CInetFileList::Describe(localRoot / std::filesystem::u8path(path), entry)) {
            result.refused.push_back(path);
            continue;
        }
        const CInetFileList::Entry* old = previous.Find(path);
        if (old && options.incremental && !old->checksum.empty() && old->checksum == entry.checksum &&
            old->size == entry.size) {
            next.Add(path, entry);
            result.unchanged.push_back(path);
            continue;
        }
        if (!old) {
            bool exists = false;
            const auto status = remote.Has(path, exists);
            if (status != OCFtpSession::Status::kOk) {
                result.status = FromSession(status);
                result.error = session.GetLastError();
            result.serverKey = session.GetRefusedServerKey();
                return result;
            }
            if (exists) {
                result.skippedForeign.push_back(path);
                continue;
            }
        }
        toSend.emplace_back(path, entry);
    }

    // Files about to be sent are claimed first, so an interrupted upload
    // leaves them ours (with unknown content) rather than foreign.
    CInetFileList pending = previous;
    pending.SetDocumentName(documentName);
    bool claimsNew = false;
    for (const auto& [path, entry] : toSend) {
        if (!previous.Find(path)) {
            pending.Add(path, CInetFileList::Entry{entry.size, {}});
            claimsNew = true;
        }
    }
    if (claimsNew) {
        const auto status = session.UploadBytes(CInetFileList::kFileName, pending.Format());
        if (status != OCFtpSession::Status::kOk) {
            result.status = FromSession(status);
            result.error = session.GetLastError();
            result.serverKey = session.GetRefusedServerKey();
            return result;
        }
    }

    size_t done = 0;
    const size_t total = toSend.size();
    bool cancelled = false;
    for (const auto& [path, entry] : toSend) {
        if (progress && !progress(done, total)) {
            cancelled = true;
            break;
        }
        const auto status = session.Upload(path, localRoot / std::filesystem::u8path(path));
        if (status != OCFtpSession::Status::kOk) {
            result.status = FromSession(status);
            result.error = session.GetLastError();
            result.serverKey = session.GetRefusedServerKey();
            // Keep the list honest about what is on the server now.
            session.UploadBytes(CInetFileList::kFileName, pending.Format());
            return result;
        }
        next.Add(path, entry);
        pending.Add(path, entry);
        result.uploaded.push_back(path);
        ++done;
    }

    // Files of ours no longer written stay ours until removed.
    for (const auto& [path, entry] : previous.GetEntries()) {
        if (next.Find(path))
            continue;
        if (options.deleteUnused && !cancelled) {
            const auto status = session.Delete(path);
            if (status == OCFtpSession::Status::kOk || status == OCFtpSession::Status::kNotFound) {
                result.deleted.push_back(path);
                continue;
            }
        }
        next.Add(path, pending.Find(path) ? *pending.Find(path) : entry);
    }
    if (cancelled) {
        for (const auto& [path, entry] : pending.GetEntries()) {
            if (!next.Find(path))
                next.Add(path, entry);
        }
    }

    const auto status = session.UploadBytes(CInetFileList::kFileName, next.Format());
    if (status != OCFtpSession::Status::kOk) {
        result.status = FromSession(status);
        result.error = session.GetLastError();
            result.serverKey = session.GetRefusedServerKey();
        return result;
    }
    if (progress)
        progress(done, total);
    result.status = cancelled ? Status::kCancelled : Status::kOk;
    return result;
}
