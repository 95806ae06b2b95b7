#include "platform/net/CInetOperation.h"

#include "platform/net/OCFtpSession.h"

CInetOperation::Result CInetOperation::TestConnection(const CFTPInfo& account, std::string* detail)
{
    OCFtpSession session(account);
    const OCFtpSession::Status status = session.Test();
    if (detail)
        *detail = session.GetLastError();
    switch (status) {
    case OCFtpSession::Status::kOk: return Result::kOk;
    case OCFtpSession::Status::kLoginDenied: return Result::kLoginDenied;
    case OCFtpSession::Status::kBadAddress: return Result::kBadAddress;
    default: return Result::kUnreachable;
    }
}
