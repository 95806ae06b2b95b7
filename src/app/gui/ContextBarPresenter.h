#pragma once
// Keeps the frame's "Context" tool bar in step with the current tool of the
// active page view: the bar's own buttons from the tables, then the
// controls the tool laid out, with its lists, number boxes and captions as
// real controls. Rebuilt only when the tool or its layout changed, so idle
// calls cost a comparison and a look at the shown values.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ContextBarCustomControl;
class ContextToolBar;
class KendrelView;
class wxAuiToolBar;
class wxBitmap;
class wxControl;
class wxString;
class wxWindow;

class ContextBarPresenter {
public:
    // The bar's fixed buttons (0 a separator); how to make a button's icon
    // and tip for a command id.
    using Icon = std::function<wxBitmap(unsigned commandId)>;
    using Tip = std::function<wxString(unsigned commandId)>;
    ContextBarPresenter(std::vector<unsigned> fixed, Icon icon, Tip tip);
    ~ContextBarPresenter();

    // The command ids the bar shows, 0 for each separator: the fixed
    // buttons, then the tool's controls with a separator before each group
    // (and before the first), never two separators running or one at the end.
    static std::vector<unsigned> Layout(const std::vector<unsigned>& fixed, const ContextToolBar* tool);

    // Brings `bar` up to date with the view's tool; true when it was rebuilt.
    bool Sync(wxAuiToolBar* bar, const KendrelView* view);
    // The same for the controls of any owner (null: none).
    bool Sync(wxAuiToolBar* bar, ContextToolBar* controls, const void* owner);

    // The control made for a command id of the tool's, or null.
    wxWindow* GetWindow(unsigned commandId) const;

private:
    struct Shown {
        unsigned id;
        wxWindow* window;
        // Cleared when the window goes with its bar.
        std::shared_ptr<bool> live;
        std::shared_ptr<ContextBarCustomControl> control;
    };
    void DestroyShown();
    // Lists and boxes show the tool's values; a box being typed in is left alone.
    void RefreshValues();
    wxControl* MakeWindow(wxAuiToolBar* bar, unsigned id, const std::shared_ptr<ContextBarCustomControl>& control);

    std::vector<unsigned> m_fixed;
    Icon m_icon;
    Tip m_tip;
    const void* m_lastBar = nullptr;
    const void* m_lastOwner = nullptr;
    unsigned m_lastLayout = ~0u;
    std::vector<Shown> m_shown;
    // Cleared before the controls are destroyed, so that a box losing the
    // focus as it goes types nothing into a tool that may be gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
