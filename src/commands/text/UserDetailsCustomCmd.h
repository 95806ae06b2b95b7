#pragma once
// Changes the labels and values of the six custom user-details fields;
// undo puts the earlier ones back. Like the other sets, a set that cannot
// be written is reported.
#include "commands/DocumentCmd.h"

#include <array>
#include <string>

class UserDetailsCustomCmd : public DocumentCmd {
public:
    std::wstring GetDescription(int) const override { return L"Set User Details"; }
    // `index` 0 to 5 stands for the custom fields in order; others are ignored.
    void SetField(int index, std::wstring label, std::wstring value);
    void Do() override;
    void Undo() override { Write(m_oldValues, m_oldLabels); }
    void Redo() override { Write(m_newValues, m_newLabels); }
    bool IsSaved() const { return m_saved; }

private:
    using Texts = std::array<std::wstring, 6>;
    void Write(const Texts& values, const Texts& labels);

    Texts m_newValues;
    Texts m_newLabels;
    Texts m_oldValues;
    Texts m_oldLabels;
    bool m_saved = false;
};
