#pragma once
// Writes one business set of user details under its name; undo writes the
// earlier set back. A name that could reach outside the sets' folder is
// refused (and reported) rather than written.
#include "commands/DocumentCmd.h"
#include "text/userdetails/BusinessSetUserDetails.h"

class UserDetailsWorkCmd : public DocumentCmd {
public:
    std::wstring GetDescription(int) const override { return L"Set User Details"; }
    void SetDetails(const BusinessSetUserDetails& details, std::wstring name);
    void Do() override;
    void Undo() override { Write(m_old); }
    void Redo() override { Write(m_new); }
    bool IsSaved() const { return m_saved; }

private:
    void Write(const BusinessSetUserDetails& details);

    BusinessSetUserDetails m_new;
    BusinessSetUserDetails m_old;
    std::wstring m_name;
    bool m_saved = false;
};
