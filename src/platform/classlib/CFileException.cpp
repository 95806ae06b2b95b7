#include "platform/classlib/CFileException.h"

#include "platform/common/OCStringConv.h"

#include <cerrno>

CFileException::CFileException(int cause, std::wstring fileName, int osError)
    : m_cause(cause), m_strFileName(std::move(fileName)), m_lOsError(osError)
{
    SetWhat(OCToUtf8(GetErrorMessage()));
}

int CFileException::CauseFromErrno(int error)
{
    switch (error) {
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS: return accessDenied;
    case ENOSPC:
    case EDQUOT: return diskFull;
    case EIO: return hardIO;
    case ESPIPE:
    case EINVAL: return badSeek;
    default: return genericException;
    }
}

std::wstring CFileException::GetErrorMessage() const
{
    std::wstring text;
    switch (m_cause) {
    case fileNotFound: text = L"file not found"; break;
    case badPath: text = L"bad path"; break;
    case accessDenied: text = L"access denied"; break;
    case diskFull: text = L"disk full"; break;
    case endOfFile: text = L"unexpected end of file"; break;
    default: text = L"file error"; break;
    }
    if (!m_strFileName.empty())
        text += L": " + m_strFileName;
    return text;
}
