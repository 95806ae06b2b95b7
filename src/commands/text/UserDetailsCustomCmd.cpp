#include "commands/text/UserDetailsCustomCmd.h"

#include "commands/text/UserDetailsHomeCmd.h"
#include "text/UserDetailsField.h"
#include "text/userdetails/CustomUserDetails.h"

static_assert(UserDetailsField::kCustomCount == 6);

void UserDetailsCustomCmd::SetField(int index, std::wstring label, std::wstring value)
{
    if (index < 0 || index >= UserDetailsField::kCustomCount)
        return;
    m_newLabels[size_t(index)] = std::move(label);
    m_newValues[size_t(index)] = std::move(value);
}

void UserDetailsCustomCmd::Do()
{
    // The stored labels, not the displayed defaults: undo must not turn a
    // default label into a fixed one.
    CustomUserDetails set;
    set.Load();
    for (int i = 0; i < UserDetailsField::kCustomCount; ++i) {
        const std::wstring name = UserDetailsField::GetName(UserDetailsField::kFirstCustom + i);
        m_oldValues[size_t(i)] = set.Get(name);
        m_oldLabels[size_t(i)] = set.Get(CustomUserDetails::LabelKey(name));
    }
    Redo();
}

void UserDetailsCustomCmd::Write(const Texts& values, const Texts& labels)
{
    // Anything else the file holds stays as it is.
    CustomUserDetails set;
    set.Load();
    for (int i = 0; i < UserDetailsField::kCustomCount; ++i) {
        const std::wstring name = UserDetailsField::GetName(UserDetailsField::kFirstCustom + i);
        set.Set(name, values[size_t(i)]);
        set.Set(CustomUserDetails::LabelKey(name), labels[size_t(i)]);
    }
    std::wstring error;
    m_saved = set.Save(error);
    InvalidateCustomUserDetails();
    if (!m_saved)
        ReportUserDetailsSaveFailure(error);
}
