#include "platform/classlib/CArchiveException.h"

#include "platform/common/OCStringConv.h"

namespace {

const wchar_t* CauseText(int cause)
{
    switch (cause) {
    case CArchiveException::genericException: return L"damaged archive";
    case CArchiveException::readOnly: return L"write to an archive opened for reading";
    case CArchiveException::endOfFile: return L"unexpected end of archive";
    case CArchiveException::writeOnly: return L"read from an archive opened for writing";
    case CArchiveException::badIndex: return L"bad object reference in archive";
    case CArchiveException::badClass: return L"unknown or unexpected class in archive";
    case CArchiveException::badSchema: return L"unsupported class version in archive";
    default: return L"archive error";
    }
}

} // namespace

CArchiveException::CArchiveException(int cause, std::wstring fileName)
    : m_cause(cause), m_strFileName(std::move(fileName))
{
    SetWhat(OCToUtf8(GetErrorMessage()));
}

std::wstring CArchiveException::GetErrorMessage() const
{
    std::wstring text = CauseText(m_cause);
    if (!m_strFileName.empty())
        text += L": " + m_strFileName;
    return text;
}
