#pragma once
// The per-page script state that actions fill while a page is exported: the
// event, slider and ready scripts, the flags they raise, the pop-up triggers,
// the class variants and the warnings. The export makes one per page (or
// clears it at the start of each page), hands it to the actions through the
// context and writes the blocks it builds. Sliders and panels are looked up
// through the targets the export provides.
#include "web/site/actions/IWebActionPage.h"

#include <string>
#include <vector>

// The sliders and panels of the page being exported.
class IWebActionTargets {
public:
    virtual ~IWebActionTargets() = default;
    virtual bool FindSlider(CObject* owner, const std::wstring& sliderId, WebActionSliderInfo& slider) = 0;
    virtual bool FindPanel(const std::wstring& panelId, WebActionPanelInfo& panel) = 0;
};

class WebActionPageScripts : public IWebActionPage {
public:
    struct PopupTrigger {
        std::wstring triggerId; // raw ids: the writer of the pop-up script escapes them
        std::wstring panelId;
        std::wstring settings;  // an object literal of numbers and booleans
    };
    struct ClassState {
        std::wstring className;
        bool disabled;
    };
    struct Warning {
        CObject* owner;
        std::wstring text;
    };

    explicit WebActionPageScripts(IWebActionTargets* targets = nullptr, bool navBarPreview = false)
        : m_targets(targets), m_navBarPreview(navBarPreview)
    {
    }

    // The script block at the end of the body: the addEvent helper when an
    // action needs it, the event scripts, then the slider scripts. Empty when
    // the page has neither.
    std::wstring GetEndOfBodyBlock() const;
    // The ready scripts wrapped for the head; empty when there are none.
    std::wstring GetReadyBlock() const;
    // Back to the state of a page without actions.
    void Clear();

    const std::wstring& GetEventScript() const { return m_eventScript; }
    const std::wstring& GetSliderScript() const { return m_sliderScript; }
    const std::wstring& GetReadyScript() const { return m_readyScript; }
    bool NeedsAddEvent() const { return m_needsAddEvent; }
    bool NeedsJQuery() const { return m_needsJQuery; }
    bool HasOpacityEffects() const { return m_opacityEffects; }
    const std::vector<PopupTrigger>& GetPopupTriggers() const { return m_triggers; }
    const std::vector<ClassState>& GetClassStates() const { return m_classStates; }
    const std::vector<Warning>& GetWarnings() const { return m_warnings; }

    // IWebActionPage
    void AppendEventScript(std::wstring_view text, bool needsAddEvent) override;
    void AppendSliderScript(std::wstring_view text) override { m_sliderScript += text; }
    void AppendReadyScript(std::wstring_view text) override { m_readyScript += text; }
    void RequireJQuery() override { m_needsJQuery = true; }
    void SetOpacityEffects() override { m_opacityEffects = true; }
    void AddPopupTrigger(const std::wstring& triggerId, const std::wstring& panelId,
                         const std::wstring& settings) override;
    void MarkClassState(const std::wstring& className, bool disabled) override;
    void AddActionWarning(CObject* owner, const std::wstring& text) override { m_warnings.push_back({owner, text}); }
    bool IsNavBarPreview() const override { return m_navBarPreview; }
    bool FindSlider(CObject* owner, const std::wstring& sliderId, WebActionSliderInfo& slider) override;
    bool FindPanel(const std::wstring& panelId, WebActionPanelInfo& panel) override;

private:
    IWebActionTargets* m_targets;
    bool m_navBarPreview;
    std::wstring m_eventScript;
    std::wstring m_sliderScript;
    std::wstring m_readyScript;
    bool m_needsAddEvent = false;
    bool m_needsJQuery = false;
    bool m_opacityEffects = false;
    std::vector<PopupTrigger> m_triggers;
    std::vector<ClassState> m_classStates;
    std::vector<Warning> m_warnings;
};
