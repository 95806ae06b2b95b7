#pragma once
// Takes the selected objects (and their members) out of their styles: all
// of them, or those whose style defines one of the given attributes.
#include "commands/SelectionCmd.h"
#include "commands/objects/ObjectStyleDetacher.h"

class ObjectStyleDetachCmd : public SelectionCmd {
public:
    explicit ObjectStyleDetachCmd(bool detachAll) : m_detacher(detachAll) {}
    explicit ObjectStyleDetachCmd(const int* attribute) : m_detacher(attribute) {}
    explicit ObjectStyleDetachCmd(const ObStyleAttBools& attributes) : m_detacher(attributes) {}
    const char* GetRuntimeClassName() const { return "ObjectStyleDetachCmd"; }

    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    ObjectStyleDetacher m_detacher;
};
