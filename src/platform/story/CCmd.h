#pragma once
// The text engine's command: the undo stack holds it beside the program's
// own commands, which derive from it.
#include "platform/common/cmd/OCCmd.h"

namespace Story {

class CSelection;

class CCmd : public OCCmd {
public:
    // A new command doing the same again, or none.
    virtual CCmd* BaseClone() const { return nullptr; }
    virtual void Do(CSelection*) {}
};

} // namespace Story
