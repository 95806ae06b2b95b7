#include "commands/text/UserDetailsHomeCmd.h"

#include "document/core/IDocumentPrompt.h"
#include "text/UserDetailsField.h"

void ReportUserDetailsSaveFailure(const std::wstring& error)
{
    DocumentPrompt().ShowMessage(L"Your user details could not be saved: " + error + L".",
                                 IDocumentPrompt::Icon::Warning);
}

void UserDetailsHomeCmd::Do()
{
    m_old.Load();
    Redo();
}

void UserDetailsHomeCmd::Write(const HomeUserDetails& details)
{
    std::wstring error;
    m_saved = details.Save(error);
    // Fields read the sets through a cache: the next refresh must see this write.
    InvalidateHomeUserDetails();
    if (!m_saved)
        ReportUserDetailsSaveFailure(error);
}
