#pragma once
// Attaches the selected objects to an edge of their page, or detaches them,
// so that they keep their distance from it when the page's size changes;
// undo gives each object its former state.
#include "commands/SelectionCmd.h"

#include <string>
#include <vector>

class DrawObject;

class AttachToEdgeCmd : public SelectionCmd {
public:
    enum Edge { kBottom, kRight };

    AttachToEdgeCmd(Edge edge, bool attach) : m_edge(edge), m_attach(attach) {}
    std::wstring GetDescription(int) const override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    bool IsAttached(const DrawObject& object) const;
    void SetAttached(DrawObject& object, bool on) const;

    Edge m_edge;
    bool m_attach;
    std::vector<bool> m_former;
};
