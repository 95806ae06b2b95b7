#pragma once
// The page view's command target for the Tools menu: the site manager on
// its tabs, the Save Default Settings choices kept for the whole run, the
// cursor-position pane of the status bar, and the commands that do nothing.
// The dialogs themselves belong to the frame, which registers how to run them.
#include "view/BaseCmdTarget.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class CCmdUI;
class KendrelView;

class ToolsCmdTarget : public BaseCmdTarget {
    VT_DECLARE_DYNCREATE(ToolsCmdTarget)
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t {
        kCmdColourManagement = 41462,
        kCmdHyperlinkManagerTip = 41471,
        kCmdPdfBookmarks = 41460,
        kCmdSaveDefaults = 41482,
        kCmdCursorPosition = 41066,
        kCmdFirstSiteManager = 41458,
        kCmdLastSiteManager = 41491,
    };
    // The four boxes of Save Default Settings: document and object defaults,
    // text styles, object styles, table and calendar formats.
    using DefaultChoices = std::array<bool, 4>;

    // The frame's dialogs. The site manager opens on a tab (-1 its own
    // first); Save Default Settings shows the boxes and answers whether the
    // user chose Save, with the boxes as left.
    using SiteManagerRunner = std::function<void(KendrelView& view, int tab)>;
    using SaveDefaultsPrompt = std::function<bool(DefaultChoices& boxes)>;
    // Saves what the confirmed boxes name (the frame knows where defaults go).
    using DefaultsSaver = std::function<void(KendrelView& view, const DefaultChoices& boxes)>;
    static void SetSiteManagerRunner(SiteManagerRunner runner);
    static void SetSaveDefaults(SaveDefaultsPrompt prompt, DefaultsSaver saver);
    static const DefaultChoices& GetDefaultChoices();
    // Back to the start-up choices (defaults and text styles ticked).
    static void ResetDefaultChoices();

    // The start tab of a site-manager command; false for any other id.
    static bool SiteManagerTab(uint32_t id, int& tab);
    // The cursor-position pane's text for a paper point: "x, y" in the
    // document's unit on the spread under it; empty off the spreads.
    std::wstring CursorPositionText(CPoint paper) const;

private:
    bool OnSiteManager(uint32_t id);
    void OnSaveDefaults();
    void OnNothing();
    void OnUpdateAlwaysEnabled(CCmdUI* ui);
    void OnUpdateCursorPosition(CCmdUI* ui);
};
