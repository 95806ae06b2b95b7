#pragma once
// What web actions need of the page being exported: the per-page script
// texts and flags, pop-up triggers, class state variants, warnings, and the
// sliders and panels of the page. The HTML export implements it (or uses
// WebActionPageScripts); actions never reach the export otherwise.
#include <string>
#include <string_view>

class CObject;

struct WebActionSliderInfo {
    std::wstring htmlId; // the slider's script variable is "$" + this id
    int panelCount = 0;  // its panel children
};

struct WebActionPanelInfo {
    bool isWebPanel = false; // a floating web panel (it has an opacity)
    int opacity = 100;       // percent
};

class IWebActionPage {
public:
    virtual ~IWebActionPage() = default;

    // Event scripts, written at the end of the body; needsAddEvent asks for
    // the addEvent helper's definition in the page.
    virtual void AppendEventScript(std::wstring_view text, bool needsAddEvent) = 0;
    // Slider scripts, written after the event scripts.
    virtual void AppendSliderScript(std::wstring_view text) = 0;
    // Scripts run when the document is ready (written in the head).
    virtual void AppendReadyScript(std::wstring_view text) = 0;
    virtual void RequireJQuery() = 0;
    virtual void SetOpacityEffects() = 0;
    // A trigger element that shows and hides a floating panel.
    virtual void AddPopupTrigger(const std::wstring& triggerId, const std::wstring& panelId,
                                 const std::wstring& settings) = 0;
    // The export writes the "Disabled" or "Activated" variant of the class.
    virtual void MarkClassState(const std::wstring& className, bool disabled) = 0;
    // An export warning about an action of the owner, with a fix command
    // that opens the owner's actions.
    virtual void AddActionWarning(CObject* owner, const std::wstring& text) = 0;
    // The navigation-bar preview, where feedback scripts are left out.
    virtual bool IsNavBarPreview() const = 0;

    // The slider an action addresses: the one with the id on the owner's
    // spread (the page's spread without owner), else the only one, else the
    // nearest to the owner. False when none.
    virtual bool FindSlider(CObject* owner, const std::wstring& sliderId, WebActionSliderInfo& slider) = 0;
    // The object of the page with exactly that HTML id.
    virtual bool FindPanel(const std::wstring& panelId, WebActionPanelInfo& panel) = 0;
};
