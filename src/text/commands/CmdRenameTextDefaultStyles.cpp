#include "text/commands/CmdRenameTextDefaultStyles.h"

#include "platform/story/CStory.h"

bool CmdRenameTextDefaultStyles::Apply()
{
    TextDefaultsStore* store = TextDefaultsStore::Get();
    if (!m_document || !store)
        return false;
    for (int i = 0; i < TextDefaultsStore::kCount; ++i) {
        Pair& pair = m_saved[size_t(i)];
        pair.held = store->Read(*m_document, i, pair.para, pair.glyph);
    }
    return Reapply();
}

bool CmdRenameTextDefaultStyles::Reapply()
{
    TextDefaultsStore* store = TextDefaultsStore::Get();
    if (!m_document || !store)
        return false;
    for (int i = 0; i < TextDefaultsStore::kCount; ++i) {
        const Pair& pair = m_saved[size_t(i)];
        // A setting the document lacks stays lacking: an empty one would
        // take the coded default style from new text.
        if (!pair.held)
            continue;
        Kernel::CPtr<const Story::CParaAttsDelta> para = pair.para;
        Kernel::CPtr<const Story::CGlyphAttsDelta> glyph = pair.glyph;
        if (para && para->GetStyleName() == m_oldName) {
            Kernel::CPtr<Story::CParaAttsDelta> renamed(new Story::CParaAttsDelta(*para));
            renamed->SetStyleName(m_newName);
            para = renamed;
        }
        if (glyph && glyph->GetStyleName() == m_oldName) {
            Kernel::CPtr<Story::CGlyphAttsDelta> renamed(new Story::CGlyphAttsDelta(*glyph));
            renamed->SetStyleName(m_newName);
            glyph = renamed;
        }
        store->Write(*m_document, i, para.get(), glyph.get());
    }
    return true;
}

bool CmdRenameTextDefaultStyles::Unapply()
{
    TextDefaultsStore* store = TextDefaultsStore::Get();
    if (!m_document || !store)
        return false;
    for (int i = 0; i < TextDefaultsStore::kCount; ++i)
        if (const Pair& pair = m_saved[size_t(i)]; pair.held)
            store->Write(*m_document, i, pair.para.get(), pair.glyph.get());
    return true;
}
