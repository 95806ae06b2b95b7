#pragma once
// Puts a new text frame at the end of another frame's text flow, so that
// undoing it (and the frame's insertion before it) takes the frame out of the
// flow again instead of leaving text flowing into a frame that is gone.
#include "commands/DocumentCmd.h"

class Frame;
class FrameLayout;

class JoinFlowCmd : public DocumentCmd {
public:
    JoinFlowCmd(Frame* frame, FrameLayout* flow) : m_frame(frame), m_flow(flow) {}
    std::wstring GetDescription(int) const override { return {}; }
    void Do() override;
    void Undo() override;
    void Redo() override { Do(); }

private:
    Frame* m_frame;     // kept alive by the insertion before this command
    FrameLayout* m_flow; // held by the frames already in it
};
