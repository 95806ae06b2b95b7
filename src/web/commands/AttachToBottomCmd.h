#pragma once
// Attach to bottom of page / Detach from bottom of page.
#include "web/commands/AttachToEdgeCmd.h"

class AttachToBottomCmd : public AttachToEdgeCmd {
public:
    explicit AttachToBottomCmd(bool attach) : AttachToEdgeCmd(kBottom, attach) {}
};
