#pragma once
// A small script behaviour of one page element (an alert, custom script,
// print, rollover fades, slider control, show/hide of a panel). Actions are
// stored only as named properties, created back by class name, and turned
// into JavaScript at every export.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <string>

struct WebActionScriptContext;

class WebAction : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(WebAction)

public:
    ~WebAction() override = default;

    // Actions are never written to the class archive.
    void Serialize(CArchive&) override {}

    // The same kind (run-time class) with the same settings.
    virtual bool IsEqual(const WebAction& other) const;
    virtual std::unique_ptr<WebAction> Clone() const = 0;
    // The one-line text of the action list.
    virtual std::wstring GetDescription() const = 0;
    // Whether the kind has a settings dialog.
    virtual bool IsEditable() const { return false; }
    // Appends the action's script for the element of the context.
    virtual void WriteScript(const WebActionScriptContext& context) const = 0;

    bool GetProperties(IClassProperty*) const override { return true; }
    bool SetProperties(IClassProperty*) override { return true; }
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

protected:
    WebAction() = default;
    WebAction(const WebAction&) = default;
    WebAction& operator=(const WebAction&) = default;
};
