#pragma once
// Keeps the frame's "Context" tool bar in step with the current tool of the
// active page view: the bar's own buttons from the tables, then the
// controls the tool laid out. Rebuilt only when the tool or its layout
// changed, so idle calls cost a comparison.
#include <cstdint>
#include <functional>
#include <vector>

class ContextToolBar;
class KendrelView;
class wxAuiToolBar;
class wxBitmap;
class wxString;

class ContextBarPresenter {
public:
    // The bar's fixed buttons (0 a separator); how to make a button's icon
    // and tip for a command id.
    using Icon = std::function<wxBitmap(unsigned commandId)>;
    using Tip = std::function<wxString(unsigned commandId)>;
    ContextBarPresenter(std::vector<unsigned> fixed, Icon icon, Tip tip);

    // The command ids the bar shows, 0 for each separator: the fixed
    // buttons, then the tool's controls with a separator before each group
    // (and before the first), never two separators running or one at the end.
    static std::vector<unsigned> Layout(const std::vector<unsigned>& fixed, const ContextToolBar* tool);

    // Brings `bar` up to date with the view's tool; true when it was rebuilt.
    bool Sync(wxAuiToolBar* bar, const KendrelView* view);

private:
    std::vector<unsigned> m_fixed;
    Icon m_icon;
    Tip m_tip;
    const void* m_lastBar = nullptr;
    const void* m_lastTools = nullptr;
    unsigned m_lastLayout = ~0u;
};
