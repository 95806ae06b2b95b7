#pragma once
// The status bar's progress pane as the main frame drives it: calls nest,
// the pane exists while the outermost one runs, and the bar never moves
// backwards except to 0.
#include <string>

struct ProgressHint {
    std::wstring caption;
    unsigned captionColour = 0;
    unsigned captionBackColour = 0;
    int rangeLow = 0;
    int rangeHigh = 100;
    int position = 0;
    int step = 1;
};

class IProgressPane {
public:
    virtual ~IProgressPane() = default;
    virtual void Create(const ProgressHint& hint) = 0;
    virtual void Remove() = 0;
    virtual void SetRange(int low, int high, int position) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void Step() = 0;
};

class FrameProgress {
public:
    // Without a pane (no status bar) every call does nothing.
    explicit FrameProgress(IProgressPane* pane = nullptr) : m_pane(pane) {}
    void SetPane(IProgressPane* pane) { m_pane = pane; }

    void ShowProgress(const ProgressHint& hint);
    void SetProgressRange(const ProgressHint& hint);
    void SetProgressPos(const ProgressHint& hint);
    void StepProgress();
    void EndProgress();

    int GetDepth() const { return m_depth; }
    int GetPosition() const { return m_position; }

private:
    IProgressPane* m_pane;
    int m_depth = 0;
    int m_position = 0;
};
