#pragma once
// Attach to right of page / Detach from right of page.
#include "web/commands/AttachToEdgeCmd.h"

class AttachToRightCmd : public AttachToEdgeCmd {
public:
    explicit AttachToRightCmd(bool attach) : AttachToEdgeCmd(kRight, attach) {}
};
