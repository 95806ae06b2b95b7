#include "commands/text/UserDetailsWorkCmd.h"

#include "commands/text/UserDetailsHomeCmd.h"
#include "text/UserDetailsField.h"

void UserDetailsWorkCmd::SetDetails(const BusinessSetUserDetails& details, std::wstring name)
{
    m_new = details;
    m_name = std::move(name);
}

void UserDetailsWorkCmd::Do()
{
    m_old.Load(m_name);
    Redo();
}

void UserDetailsWorkCmd::Write(const BusinessSetUserDetails& details)
{
    std::wstring error;
    m_saved = details.Save(m_name, error);
    // Fields read the sets through a cache: the next refresh must see this write.
    InvalidateBusinessUserDetails();
    if (!m_saved)
        ReportUserDetailsSaveFailure(error);
}
