#pragma once
// Renames one object; the former name is read when the command is built.
#include "commands/DocumentCmd.h"

class DrawObject;

class RenameObjectCmd : public DocumentCmd {
public:
    RenameObjectCmd(DrawObject* object, std::wstring name);
    std::wstring GetDescription(int) const override { return L"Rename object"; }
    void Do() override { Redo(); }
    void Undo() override { SetName(m_former); }
    void Redo() override { SetName(m_name); }

private:
    void SetName(const std::wstring& name);

    DrawObject* m_object; // not owned
    std::wstring m_former;
    std::wstring m_name;
};
