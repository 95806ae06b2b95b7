#pragma once
// Applies an object style to the selection. The attribute commands it runs
// join the same undo step and undo themselves, so this one keeps no state.
#include "attributes/ObStyle.h"
#include "commands/SelectionCmd.h"
#include "platform/kernel/CRefCount.h"

class ObjectStyleApplyCmd : public SelectionCmd {
public:
    ObjectStyleApplyCmd(ObStyle* style, int mode) : m_style(style), m_mode(mode) {}
    const char* GetRuntimeClassName() const { return "ObjectStyleApplyCmd"; }
    std::wstring GetDescription(int) const override { return L"Apply Object Style"; }

    void DoSelection(Selection& selection) override;

private:
    Kernel::CPtr<ObStyle> m_style;
    int m_mode;
};
