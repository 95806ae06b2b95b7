#pragma once
// The ordered actions of one element; the list owns them.
#include "web/site/actions/WebAction.h"

#include <memory>
#include <vector>

class WebActionList : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNCREATE(WebActionList)

public:
    using Actions = std::vector<std::unique_ptr<WebAction>>;

    WebActionList() = default;
    // Clones of the other's actions.
    WebActionList(const WebActionList& other);
    WebActionList& operator=(const WebActionList& other);
    ~WebActionList() override = default;

    // Appends the action and takes it over.
    void Add(std::unique_ptr<WebAction> action);
    // Appends a clone; the caller keeps the action.
    void AddCopy(const WebAction& action);
    // Clones of the other's actions replace this list's.
    void Assign(const WebActionList& other);
    std::unique_ptr<WebActionList> Clone() const;
    void DeleteAll() { m_actions.clear(); }

    size_t GetCount() const { return m_actions.size(); }
    bool IsEmpty() const { return m_actions.empty(); }
    WebAction* GetAt(size_t index) const { return m_actions[index].get(); }
    Actions::const_iterator begin() const { return m_actions.begin(); }
    Actions::const_iterator end() const { return m_actions.end(); }

    // Same length and each action equal to the one at its position.
    virtual bool IsEqual(const WebActionList& other) const;
    // Each action's script, in list order, for the same element.
    void WriteScripts(const WebActionScriptContext& context) const;

    // One item per action (written as an object by class name); reading
    // replaces the actions and skips items that are not actions.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "WebActionList"; }

private:
    Actions m_actions;
};
