#pragma once
// The common base of selection classes: a class-library object that offers
// the selection interface.
#include "document/core/ISelection.h"
#include "platform/classlib/CObject.h"

class BaseSelection : public CObject, public ISelection {
    VT_DECLARE_DYNAMIC(BaseSelection)

public:
    BaseSelection() = default;
    BaseSelection(const BaseSelection&) = default;
    BaseSelection& operator=(const BaseSelection&) = default;
    ~BaseSelection() override = default;
};
