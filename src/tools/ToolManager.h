#pragma once
// The tools of one view: at most one per tool class, each made the first
// time it is asked for and kept (with whatever state it keeps) until the view
// goes. The manager also holds the default tool class, the current tool and
// the "Context" toolbar the current tool fills.
#include "tools/ContextToolBar.h"
#include "view/IViewToolSet.h"

#include <list>
#include <memory>

class KendrelView;
class Tool;
struct CRuntimeClass;

class ToolManager : public IViewToolSet {
public:
    // Makes every new page view take its tools from a ToolManager and lay
    // out the "Context" toolbar through it. Once, at start-up.
    static void Install();
    // The manager of a view; null when the view has none of ours.
    static ToolManager* Of(const KendrelView* view);

    // The tools it makes are bound to the view (and its document) at once.
    explicit ToolManager(KendrelView* view = nullptr);
    ToolManager(const ToolManager&) = delete;
    ToolManager& operator=(const ToolManager&) = delete;
    // Deletes every tool, most recently made first.
    ~ToolManager() override;

    // IViewToolSet: the view's side of GetTool and of the default tool (the
    // plain Tool while no default class is set).
    IViewTool* GetTool(const CRuntimeClass* cls) override;
    IViewTool* GetDefaultTool() override;
    // Lays out the "Context" toolbar for the tool: clear, add, after, reset
    // values and extras, add extras.
    void BuildContextBar(Tool* tool);

    // The tool of exactly this class (a derived class does not match).
    Tool* FindTool(const CRuntimeClass* cls) const;
    // Found, or made and put at the head; null when the class cannot be made.
    Tool* FindOrMake(const CRuntimeClass* cls);
    Tool* GetDefault() { return FindOrMake(m_defaultClass); }
    Tool* GetActiveTool() { return GetDefault(); }
    template <class T>
    T* Get()
    {
        return static_cast<T*>(FindOrMake(T::GetThisClass()));
    }

    void SetDefaultToolClass(const CRuntimeClass* cls) { m_defaultClass = cls; }
    const CRuntimeClass* GetDefaultToolClass() const { return m_defaultClass; }
    const std::list<std::unique_ptr<Tool>>& GetTools() const { return m_tools; }

    ContextToolBar& GetContextToolBar() { return m_contextBar; }
    // The tool the "Context" toolbar was last laid out for.
    Tool* GetContextBarTool() const { return m_contextBarTool; }
    void SetContextBarTool(Tool* tool) { m_contextBarTool = tool; }

private:
    KendrelView* m_view;
    std::list<std::unique_ptr<Tool>> m_tools;
    const CRuntimeClass* m_defaultClass = nullptr;
    Tool* m_contextBarTool = nullptr;
    ContextToolBar m_contextBar;
};
