#pragma once
// An identifier of this operating-system installation, stable across runs:
// the systemd/D-Bus machine id.

#include "platform/common/OCGuid.h"

class OCOSGuid {
public:
    // Null when the machine has no readable id.
    static OCGuid GetOsGuid();
    // The same from a given file's first line of 32 hexadecimal digits.
    static OCGuid FromMachineIdFile(const char* path);
};
