#pragma once
// The least a long operation offers code that only advances it: one step,
// and more steps when the work turns out larger than announced.
class CKD6Progress {
public:
    virtual ~CKD6Progress() = default;
    virtual void Step() = 0;
    // Adds n steps to the range; n below 1 adds nothing.
    virtual void ExtendRange(int n) = 0;
};
