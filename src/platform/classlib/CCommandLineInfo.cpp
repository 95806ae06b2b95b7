#include "platform/classlib/CCommandLineInfo.h"

#include "platform/common/OCStringConv.h"

#include <filesystem>
#include <system_error>

void CCommandLineInfo::ParseParam(const std::wstring& param, bool bFlag, bool bLast)
{
    if (bFlag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
    ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const std::wstring& param)
{
    if (OCAsciiEqualNoCase(param, L"pt")) {
        m_nShellCommand = FilePrintTo;
    } else if (OCAsciiEqualNoCase(param, L"p")) {
        m_nShellCommand = FilePrint;
    } else if (OCAsciiEqualNoCase(param, L"Register") || OCAsciiEqualNoCase(param, L"Regserver")) {
        m_nShellCommand = AppRegister;
    } else if (OCAsciiEqualNoCase(param, L"Unregister") || OCAsciiEqualNoCase(param, L"Unregserver")) {
        m_nShellCommand = AppUnregister;
    } else if (param == L"dde") {
        m_nShellCommand = FileDDE;
    } else if (OCAsciiEqualNoCase(param, L"Embedding")) {
        m_bRunEmbedded = true;
        m_bShowSplash = false;
    } else if (OCAsciiEqualNoCase(param, L"Automation")) {
        m_bRunAutomated = true;
        m_bShowSplash = false;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const std::wstring& param)
{
    if (m_strFileName.empty())
        m_strFileName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.empty())
        m_strPrinterName = param;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.empty())
        m_strDriverName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.empty())
        m_strPortName = param;
}

void CCommandLineInfo::ParseLast(bool bLast)
{
    if (!bLast)
        return;
    if (m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}

namespace {

bool IsSwitch(const std::wstring& arg)
{
    if (arg.size() < 2)
        return false;
    if (arg[0] == L'-')
        return true;
    if (arg[0] != L'/' || arg.find(L'/', 1) != std::wstring::npos)
        return false;
    std::error_code ec;
    return !std::filesystem::exists(OCToPath(arg), ec);
}

} // namespace

void ParseCommandLine(CCommandLineInfo& info, const std::vector<std::wstring>& args)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::wstring& arg = args[i];
        const bool flag = IsSwitch(arg);
        info.ParseParam(flag ? arg.substr(1) : arg, flag, i + 1 == args.size());
    }
}
