#pragma once
// The upload of a published site to an FTP account. Only files that changed
// since the last upload (by the upload list on the server) are sent; files
// on the server that this program did not publish are never overwritten or
// deleted.
#include "platform/net/CFTPInfo.h"
#include "platform/net/CInetUploadOptions.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct CFtpUpdateResult {
    enum class Status { kOk, kCancelled, kLoginDenied, kBadAddress, kUntrustedServer, kForeignManifest, kFailed };
    Status status = Status::kFailed;
    std::vector<std::string> uploaded;
    std::vector<std::string> unchanged;
    std::vector<std::string> deleted;
    // Files present on the server that no earlier upload of ours sent: left
    // alone, their new content not sent.
    std::vector<std::string> skippedForeign;
    // Written files refused because their path could leave the site.
    std::vector<std::string> refused;
    std::string error;
    // kUntrustedServer: the key the server offered (see
    // OCFtpSession::GetRefusedServerKey), for the user to check and pin.
    std::string serverKey;
    bool Succeeded() const { return status == Status::kOk; }
};

class CFTPUtils {
public:
    // (files done, files in all); answering false stops the upload.
    using Progress = std::function<bool(size_t, size_t)>;

    // Sends the files of `localRoot` named in `writtenFiles` (relative,
    // '/'-separated) to the account's folder, then the new upload list.
    // `documentName` is recorded in the list.
    static CFtpUpdateResult DoFtpUpdate(const CFTPInfo& account, const std::filesystem::path& localRoot,
                                        const std::vector<std::string>& writtenFiles,
                                        const CInetUploadOptions& options, const std::wstring& documentName,
                                        const Progress& progress = {});
};
