#pragma once
// Writes the home set of user details; undo writes the earlier set back.
// A set that cannot be written is reported: the user's edits are not lost
// without a word.
#include "commands/DocumentCmd.h"
#include "text/userdetails/HomeUserDetails.h"

class UserDetailsHomeCmd : public DocumentCmd {
public:
    std::wstring GetDescription(int) const override { return L"Set User Details"; }
    void SetDetails(const HomeUserDetails& details) { m_new = details; }
    void Do() override;
    void Undo() override { Write(m_old); }
    void Redo() override { Write(m_new); }
    // Whether the last write succeeded.
    bool IsSaved() const { return m_saved; }

private:
    void Write(const HomeUserDetails& details);

    HomeUserDetails m_new;
    HomeUserDetails m_old;
    bool m_saved = false;
};

// Reports a set of user details that could not be written.
void ReportUserDetailsSaveFailure(const std::wstring& error);
