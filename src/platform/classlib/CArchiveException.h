#pragma once
// Failure of an object archive: a damaged or foreign record.

#include "platform/classlib/CException.h"

#include <string>

class CArchiveException : public CException {
public:
    enum Cause {
        none = 0,
        genericException = 1, // structure that cannot be right (too deep, bad value)
        readOnly = 2,         // writing to a loading archive
        endOfFile = 3,        // a read or a count runs past the end
        writeOnly = 4,        // reading from a storing archive
        badIndex = 5,         // a reference to an object or class that was never stored
        badClass = 6,         // unknown class, or not the class the reader required
        badSchema = 7,        // stored schema refused by a class that is not versionable
    };

    CArchiveException(int cause, std::wstring fileName = {});

    int m_cause;
    std::wstring m_strFileName;

    std::wstring GetErrorMessage() const override;
};
