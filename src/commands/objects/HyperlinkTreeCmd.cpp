#include "commands/objects/HyperlinkTreeCmd.h"

#include "commands/CmdHints.h"
#include "web/objects/navtree/HyperlinkTree.h"

HyperlinkTreeCmd::HyperlinkTreeCmd(HyperlinkTree* node, std::unique_ptr<Hyperlink> link)
    : m_node(node), m_link(std::move(link))
{
}

HyperlinkTreeCmd::~HyperlinkTreeCmd() = default;

void HyperlinkTreeCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Swap();
}

void HyperlinkTreeCmd::Swap()
{
    if (!m_node)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    auto previous = std::make_unique<Hyperlink>(static_cast<const Hyperlink&>(*m_node));
    m_node->SetLink(m_link.get());
    m_link = std::move(previous);
    NotifyViews(CmdHint::kShowFeedback);
}
