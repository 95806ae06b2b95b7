#pragma once
// An object's HTML id, exchanged with the object's on do, undo and redo.
#include "commands/DocumentCmd.h"

#include <string>

class DrawObject;

class ObjectHtmlIdCmd : public DocumentCmd {
public:
    ObjectHtmlIdCmd(DrawObject* object, std::wstring id) : m_object(object), m_id(std::move(id)) {}
    std::wstring GetDescription(int) const override { return L"Change HTML Id"; }

    void Do() override { Swap(); }
    void BaseDo(CObject*) override { Swap(); }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap();

    DrawObject* m_object; // not owned
    std::wstring m_id;
};
