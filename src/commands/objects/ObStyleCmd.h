#pragma once
// Gives the one selected object a style; do, undo and redo swap the held
// style with the object's.
#include "attributes/ObStyle.h"
#include "commands/SelectionCmd.h"
#include "platform/kernel/CRefCount.h"

class ObStyleCmd : public SelectionCmd {
public:
    explicit ObStyleCmd(ObStyle* style) : m_style(style) {}
    const char* GetRuntimeClassName() const { return "ObStyleCmd"; }

    void DoSelection(Selection& selection) override;
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap();

    Kernel::CPtr<ObStyle> m_style;
};
