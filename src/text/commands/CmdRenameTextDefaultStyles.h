#pragma once
// A renamed style keeps its place in the document's text defaults: every
// default that names the old style (as its paragraph or its character
// style) names the new one. Undo writes the defaults back as they were.
#include "platform/story/CCmd.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "text/commands/TextDefaultsStore.h"

#include <array>
#include <string>

class CmdRenameTextDefaultStyles : public Story::CCmd {
public:
    CmdRenameTextDefaultStyles(Story::CStory* story, KendrelDoc* document, std::wstring oldName, std::wstring newName)
        : Story::CCmd(story, nullptr), m_document(document), m_oldName(std::move(oldName)),
          m_newName(std::move(newName))
    {
    }
    std::wstring GetDescription() const override { return L"Rename Style"; }

protected:
    // False without a document or a store of its defaults.
    bool Apply() override;
    bool Unapply() override;
    bool Reapply() override;
    void TakeIn(const Story::CCmd&) override {}

private:
    struct Pair {
        bool held = false;
        Kernel::CPtr<const Story::CParaAttsDelta> para;
        Kernel::CPtr<const Story::CGlyphAttsDelta> glyph;
    };

    KendrelDoc* m_document;
    std::wstring m_oldName;
    std::wstring m_newName;
    std::array<Pair, TextDefaultsStore::kCount> m_saved;
};
