#pragma once
// Renames one published file by changing the stored name of its output
// file. Do, undo and redo are one exchange of the held name with the file's.
#include "commands/DocumentCmd.h"

#include <string>

class WebOutputFile;

class EditWebOutputFileCmd : public DocumentCmd {
public:
    EditWebOutputFileCmd(WebOutputFile* file, std::wstring name) : m_file(file), m_name(std::move(name)) {}

    std::wstring GetDescription(int) const override;
    void Do() override { Exchange(); }
    void Undo() override { Exchange(); }
    void Redo() override { Exchange(); }

private:
    void Exchange();

    WebOutputFile* m_file; // not owned
    std::wstring m_name;
};
