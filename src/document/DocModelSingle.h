#pragma once
// One page per spread: facing, left start, stacking and double masters are
// always off, whatever is stored, and the model adds or removes no pages of
// its own accord.
#include "document/DocModelMultiple.h"

class DocModelSingle : public DocModelMultiple {
    VT_DECLARE_SERIAL(DocModelSingle)

public:
    std::unique_ptr<DocModel> Clone() const override { return std::make_unique<DocModelSingle>(*this); }
    bool IsFacing() const override { return false; }
    bool IsLeftStart() const override { return false; }
    bool IsVertical() const override { return false; }
    bool IsDoubleMasterPage() const override { return false; }
    bool CanAddPages() const override { return false; }
};
