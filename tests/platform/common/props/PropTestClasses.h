#pragma once
// Small persistent classes for the property-bag tests.

#include "platform/classlib/CObject.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <string>
#include <vector>

// A shape with a few values, an optional owned child and a shared link.
class PtShape : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(PtShape)
public:
    ~PtShape() override
    {
        delete child;
        --s_live;
    }
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "PtShape"; }
    const wchar_t* GetFork() const override { return fork.empty() ? nullptr : fork.c_str(); }

    int width = 0;
    std::wstring label;
    PtShape* child = nullptr;       // owned
    PtShape* link = nullptr;        // not owned
    std::wstring fork;              // stored in this fork when set
    bool failRead = false;          // SetProperties answers false
    static int s_live;
    PtShape() { ++s_live; }
};

// A shared, reference-counted resource (a picture, say).
class PtResource : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_SERIAL(PtResource)
public:
    PtResource() { ++s_live; }
    ~PtResource() override { --s_live; }
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "PtResource"; }
    const wchar_t* GetFork() const override { return L"resources"; }
    std::wstring data;
    static int s_live;
};

// Registers the test classes once.
void RegisterPropTestClasses();
