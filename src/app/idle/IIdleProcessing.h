#pragma once
// Work that runs a slice at a time while the program is idle.
class IIdleProcessing {
public:
    virtual ~IIdleProcessing() = default;
    // True when the handler did work and wants another idle call soon.
    virtual bool OnIdleProcessing() = 0;
};
