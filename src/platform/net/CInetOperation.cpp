#include "platform/net/CInetOperation.h"

#include "platform/net/OCFtpSession.h"

CInetOperation::Result CInetOperation::TestConnection(const CFTPInfo& account, std::string* detail,
                                                     std::string* serverKey)
{
    OCFtpSession session(account);
    const OCFtpSession::Status status = session.Test();
    if (detail)
        *detail = session.GetLastError();
    if (serverKey)
        *serverKey = session.GetRefusedServerKey();
    switch (status) {
    case OCFtpSession::Status::kOk: return Result::kOk;
    case OCFtpSession::Status::kLoginDenied: return Result::kLoginDenied;
    case OCFtpSession::Status::kBadAddress: return Result::kBadAddress;
    case OCFtpSession::Status::kUntrustedServer: return Result::kUntrustedServer;
    default: return Result::kUnreachable;
    }
}
