#pragma once
// The application's command line as the shell gives it: a shell command (new,
// open, print, print-to, DDE open, register, unregister), a file name, printer
// fields, and the splash, embedding and automation flags. Derived classes add
// their own switches by overriding ParseParam.

#include <string>
#include <vector>

class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1,
    };

    virtual ~CCommandLineInfo() = default;

    // One parameter: a switch without its leading '/' or '-' (bFlag), or a
    // plain parameter. bLast is set for the last parameter of the line.
    virtual void ParseParam(const std::wstring& param, bool bFlag, bool bLast);

    bool m_bShowSplash = true;
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;
    ShellCommand m_nShellCommand = FileNew;
    std::wstring m_strFileName;
    std::wstring m_strPrinterName;
    std::wstring m_strDriverName;
    std::wstring m_strPortName;

protected:
    void ParseParamFlag(const std::wstring& param);
    void ParseParamNotFlag(const std::wstring& param);
    void ParseLast(bool bLast);
};

// Walks the program's arguments (without the program name) and hands each to
// info.ParseParam. A parameter starting with '-' is a switch; one starting
// with '/' is a switch only when it cannot be a path (no further '/', and no
// such file), so absolute file names reach the program as file names.
void ParseCommandLine(CCommandLineInfo& info, const std::vector<std::wstring>& args);
