#pragma once
// Gives an object another border, or none. Do, undo and redo are one
// exchange of the held border with the object's.
#include "commands/DocumentCmd.h"

#include <memory>

class Border;
class DrawObject;

class ObjectBorderCmd : public DocumentCmd {
public:
    // Null `border` takes the border off.
    ObjectBorderCmd(DrawObject* object, std::unique_ptr<Border> border);
    ~ObjectBorderCmd() override;

    std::wstring GetDescription(int) const override { return L"Border"; }
    void Do() override { Exchange(); }
    void Undo() override { Exchange(); }
    void Redo() override { Exchange(); }

private:
    void Exchange();

    DrawObject* m_object; // held by the document while the command is on the stack
    std::unique_ptr<Border> m_border;
};
