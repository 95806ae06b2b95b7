#pragma once
// One-off operations on an FTP account for the account dialogs.
#include "platform/net/CFTPInfo.h"

#include <string>

class CInetOperation {
public:
    enum class Result { kOk, kLoginDenied, kBadAddress, kUnreachable };

    // Logs in and lists the account's folder; `detail` gets the library's
    // reason on failure (never the password).
    static Result TestConnection(const CFTPInfo& account, std::string* detail = nullptr);
};
