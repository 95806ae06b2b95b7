#include "app/CCustomCommandLineInfo.h"

#include "platform/common/OCTranslate.h"

void CCustomCommandLineInfo::ParseParam(const std::wstring& param, bool bFlag, bool bLast)
{
    if (param == L"Wizard")
        m_bWizard = true;
    if (param == L"Template")
        m_bTemplate = true;
    if (param == L"Regression")
        m_bRegression = true;
    if (param == L"Metadata") {
        m_bMetadata = true;
        m_bMetadataAux = true;
    }
    if (param == L"TranslationExport") {
        OCTranslate::InitTranslationExport(OCTranslate::DefaultFolder());
        m_bTranslationExport = true;
    }
    if (param == L"TranslationImport")
        OCTranslate::InitTranslation(OCTranslate::DefaultFolder());
    if (param.find(L"wrServer") != std::wstring::npos) {
        const size_t eq = param.find(L'=');
        if (eq != std::wstring::npos && eq + 1 < param.size())
            m_strServer = param.substr(eq + 1);
    }

    CCommandLineInfo::ParseParam(param, bFlag, bLast);

    if (m_nShellCommand == AppRegister || m_nShellCommand == AppUnregister) {
        m_bShowSplash = false;
        m_bRegisterOnly = true;
    }
}
