#include "commands/text/UpdateUserDetailsCmd.h"

#include "document/core/KendrelDoc.h"
#include "text/UserDetailsVisitors.h"

void UpdateUserDetailsCmd::Redo()
{
    if (!m_uncompose)
        Update();
}

void UpdateUserDetailsCmd::Undo()
{
    if (m_uncompose)
        Update();
}

void UpdateUserDetailsCmd::Update()
{
    if (Story::CRoot* root = m_document ? m_document->GetStoryRoot() : nullptr)
        UpdateUserDetailsFieldGlyph::Run(*root);
}
