#pragma once
// The frame's progress also shown on the program's button in the desktop's
// task bar or dock: a pane that passes every call on to the status bar's
// pane and tells the desktop the fraction done. The desktop is told only
// when the shown percentage or the visibility changes, so a long run of
// small steps costs nothing.
#include "app/frame/FrameProgress.h"

#include <functional>

class TaskbarProgress : public IProgressPane {
public:
    // The fraction done (0 to 1) and whether the bar is shown.
    using Send = std::function<void(double fraction, bool visible)>;

    TaskbarProgress(IProgressPane* inner, Send send);
    ~TaskbarProgress() override;

    void Create(const ProgressHint& hint) override;
    void Remove() override;
    void SetRange(int low, int high, int position) override;
    void SetPosition(int position) override;
    void Step() override;

    double GetFraction() const;
    bool IsVisible() const { return m_visible; }

private:
    void Tell();

    IProgressPane* m_inner;
    Send m_send;
    int m_low = 0;
    int m_high = 100;
    int m_position = 0;
    int m_step = 1;
    bool m_visible = false;
    // What the desktop was last told: a percentage (-1 none) and visibility.
    int m_toldPercent = -1;
    bool m_toldVisible = false;
};
