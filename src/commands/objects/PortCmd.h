#pragma once
// Adds, deletes or moves a user connection point of the one selected
// object. The command owns the port exactly while it is out of the object.
#include "commands/SelectionCmd.h"
#include "platform/geometry/CPoint.h"

#include <memory>

class Port;

class PortCmd : public SelectionCmd {
public:
    enum Kind : int { kAdd = 0, kDelete = 1, kMove = 2 };

    // Add: the command takes the port over until it joins the object.
    PortCmd(int kind, Port* port);
    PortCmd(int kind, Port* port, CPoint position);
    ~PortCmd() override;

    std::wstring GetDescription(int) const override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    bool OwnsPort() const { return m_held != nullptr; }

private:
    DrawObject* Object() const;
    void Add(DrawObject& object);
    void Remove(DrawObject& object);

    int m_kind;
    Port* m_port;
    CPoint m_position;
    CPoint m_previous;
    std::unique_ptr<Port> m_held; // the port while it is out of the object
};
