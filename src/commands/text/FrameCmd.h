#pragma once
// One setting of the selected text frame: its overflow option, HTML text or
// not, or the column direction of the flow it belongs to. Undo is the same swap as redo.
#include "commands/SelectionCmd.h"

class Frame;

class FrameCmd : public SelectionCmd {
public:
    enum Mode : int { kNone = 0, kStoryOption = 1, kOverflow = 2, kDirection = 3 };
    FrameCmd() = default;
    explicit FrameCmd(int direction) : m_mode(kDirection), m_direction(direction) {}
    const char* GetRuntimeClassName() const { return "FrameCmd"; }
    // The caller's transaction carries the text.
    std::wstring GetDescription(int) const override { return {}; }

    void SetOverflow(int overflow)
    {
        m_mode = kOverflow;
        m_overflow = overflow;
    }
    // Makes the frame an HTML text frame (or a creative one again).
    void SetHtmlText(bool on)
    {
        m_mode = kStoryOption;
        m_html = on;
    }
    int GetMode() const { return m_mode; }

    void DoSelection(Selection& selection) override;
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap();
    void SwapDirection(Frame& frame);

    int m_mode = kNone;
    int m_overflow = 0;
    int m_direction = 0;
    bool m_html = false;
};
