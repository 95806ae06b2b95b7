#pragma once
// A page's own background as its web properties hold it. The record itself
// (colours, pictures, margins) lives above this layer; the properties only
// copy, compare and store it, by its class name.
#include "platform/kernel/IPropHandler.h"

#include <memory>

class IPageBackground : public virtual IPropHandler {
public:
    virtual std::unique_ptr<IPageBackground> ClonePageBackground() const = 0;
    virtual bool IsSamePageBackground(const IPageBackground& other) const = 0;
};
