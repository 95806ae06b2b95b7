#pragma once
// One-off operations on an FTP account for the account dialogs.
#include "platform/net/CFTPInfo.h"

#include <string>

class CInetOperation {
public:
    enum class Result { kOk, kLoginDenied, kBadAddress, kUntrustedServer, kUnreachable };

    // Logs in and lists the account's folder; `detail` gets the library's
    // reason on failure (never the password), and `serverKey` the key an
    // SFTP server offered when it was refused as unknown.
    static Result TestConnection(const CFTPInfo& account, std::string* detail = nullptr,
                                 std::string* serverKey = nullptr);
};
