#pragma once
// A caller passed a value the operation cannot take (a null object where one
// is needed, an index out of range, a size that makes no sense). A program
// fault rather than a user error: caught at the command level and reported.
#include "platform/classlib/CException.h"

class CInvalidArgException : public CException {
public:
    explicit CInvalidArgException(std::wstring detail = {});
    std::wstring GetErrorMessage() const override { return m_detail; }

private:
    std::wstring m_detail;
};
