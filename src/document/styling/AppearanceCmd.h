#pragma once
// An undoable change of the selected objects' appearance (fills, lines,
// transparency, object style): the objects are snapshotted before and after
// the change, and undo and redo put the snapshots back.
#include "commands/SelectionCmd.h"
#include "document/ObjectPositions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ObStyle;

class AppearanceCmd : public SelectionCmd {
public:
    using Change = std::function<void(DrawObject&)>;

    AppearanceCmd(std::wstring description, Change change);
    ~AppearanceCmd() override;

    std::wstring GetDescription(int) const override { return m_description; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Restore(ObjectPositions& positions, const std::vector<std::unique_ptr<ObStyle>>& styles);

    std::wstring m_description;
    Change m_change;
    ObjectPositions m_before;
    ObjectPositions m_after;
    std::vector<DrawObject*> m_objects;
    std::vector<std::unique_ptr<ObStyle>> m_stylesBefore;
    std::vector<std::unique_ptr<ObStyle>> m_stylesAfter;
};
