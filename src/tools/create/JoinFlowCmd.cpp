#include "tools/create/JoinFlowCmd.h"

#include "objects/text/Frame.h"

void JoinFlowCmd::Do() { m_frame->GetOrCreateLayout(m_flow); }

void JoinFlowCmd::Undo() { m_frame->LeaveLayout(); }
