#pragma once
// Which view last had the focus. The floating find-and-replace and
// insert-symbol boxes belong to a view: they hide when the focus leaves it
// and come back when it returns.
class IFocusableView {
public:
    virtual ~IFocusableView() = default;
    // Hides or shows the floating boxes this view owns.
    virtual void ShowOwnedDialogs(bool show) = 0;
    // Tells the views of this view's document that the focus moved here.
    virtual void NotifyFocusGained() = 0;
};

class FocusedViewTracker {
public:
    // Always true.
    bool SetFocusedView(IFocusableView* view);
    // A view going away clears itself.
    void ClearFocusedView(IFocusableView* view);
    IFocusableView* GetFocusedView() const { return m_view; }

private:
    IFocusableView* m_view = nullptr;
};
