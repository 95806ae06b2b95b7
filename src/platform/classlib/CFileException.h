#pragma once
// Failure to open, read or write a file.

#include "platform/classlib/CException.h"

#include <string>

class CFileException : public CException {
public:
    enum Cause {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        diskFull = 13,
        endOfFile = 14,
    };

    CFileException(int cause, std::wstring fileName = {}, int osError = 0);

    // The cause that matches an errno value.
    static int CauseFromErrno(int error);

    int m_cause;
    std::wstring m_strFileName;
    int m_lOsError;

    std::wstring GetErrorMessage() const override;
};
