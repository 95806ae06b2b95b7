#pragma once
// The program's own command-line switches, on top of the shell commands.

#include "platform/classlib/CCommandLineInfo.h"

#include <string>

class CCustomCommandLineInfo : public CCommandLineInfo {
public:
    // Every switch test runs; names are compared whole and case-sensitively.
    void ParseParam(const std::wstring& param, bool bFlag, bool bLast) override;

    bool m_bWizard = false;
    bool m_bTemplate = false;
    bool m_bRegisterOnly = false;
    bool m_bMetadata = false;
    bool m_bMetadataAux = false;
    bool m_bTranslationExport = false;
    bool m_bRegression = false;
    std::wstring m_strServer;
};
