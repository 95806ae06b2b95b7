#pragma once
// An object's HTML id, exchanged with the object's on do, undo and redo.
#include "commands/ExchangeCmd.h"

#include <string>

class DrawObject;

class ObjectHtmlIdCmd : public ExchangeCmd {
public:
    ObjectHtmlIdCmd(DrawObject* object, std::wstring id) : m_object(object), m_id(std::move(id)) {}
    std::wstring GetDescription(int) const override { return L"Change HTML Id"; }

protected:
    void Exchange() override;

private:
    DrawObject* m_object; // not owned
    std::wstring m_id;
};
