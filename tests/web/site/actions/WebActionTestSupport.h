#pragma once
// Pages with sliders and panels for action tests.
#include "web/site/actions/WebActionPageScripts.h"
#include "web/site/actions/WebActionScriptContext.h"

#include <map>

class FakeTargets : public IWebActionTargets {
public:
    std::map<std::wstring, WebActionSliderInfo> sliders; // by id; "" answers an empty id
    std::map<std::wstring, WebActionPanelInfo> panels;

    bool FindSlider(CObject*, const std::wstring& id, WebActionSliderInfo& slider) override
    {
        auto it = sliders.find(id);
        if (it == sliders.end())
            return false;
        slider = it->second;
        return true;
    }
    bool FindPanel(const std::wstring& id, WebActionPanelInfo& panel) override
    {
        auto it = panels.find(id);
        if (it == panels.end())
            return false;
        panel = it->second;
        return true;
    }
};

// An element that is a page object whose element id is its own id.
inline WebActionScriptContext ObjectContext(IWebActionPage& page, CObject* owner, const std::wstring& id)
{
    WebActionScriptContext context;
    context.page = &page;
    context.owner = owner;
    context.ownerHtmlId = id;
    context.ownerLabel = L"Picture " + id;
    context.elementId = id;
    return context;
}
