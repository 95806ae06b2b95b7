#pragma once
// What the export hands to each action of one element.
#include <optional>
#include <string>

class CObject;
class IWebActionPage;

struct WebActionScriptContext {
    IWebActionPage* page = nullptr; // required: the page being exported
    // The page object that carries the list; null for elements that are not
    // page objects (entries of navigation tables).
    CObject* owner = nullptr;
    // Facts of the owner, filled by the export when there is one: its HTML id
    // as stored (none is assigned here), its descriptive name for messages,
    // and its opacity in percent when it is a floating web panel.
    std::wstring ownerHtmlId;
    std::wstring ownerLabel;
    std::optional<int> ownerPanelOpacity;
    // The element whose events trigger the actions, and its CSS class (null
    // where the element has none).
    std::wstring elementId;
    const std::wstring* elementClass = nullptr;
};
