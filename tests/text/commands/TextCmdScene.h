#pragma once
// A story in a site document's story root, a text command helper on it with
// an owner as a text tool is one, and the dialogs' answers as the tests set them.
#include "commands/CmdTransaction.h"
#include "commands/KendrelCmdStack.h"
#include "document/core/KendrelDoc.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/story/CFactory.h"
#include "platform/story/CLayout.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/GlyphFieldVariableStore.h"
#include "text/IStoryRootHost.h"
#include "text/StoryRoot.h"
#include "text/commands/TextCmdDialogs.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"

#include <memory>
#include <string>

class TextCmdSceneHost : public IStoryRootHost {
public:
    CObject* GetDocumentObject() const override { return nullptr; }
    CObject* GetColourSchemeTable() const override { return nullptr; }
    void* GetResourceManager() const override { return nullptr; }
    void* GetMailMergeProvider() const override { return nullptr; }
    GlyphFieldVariableStore* GetSiteVariables() const override { return &variables; }
    std::wstring GetDocInfo(int kind) const override { return L"info " + std::to_wstring(kind); }
    mutable GlyphFieldVariableStore variables;
};

class TextCmdSceneOwner : public TextCmdHelperOwner {
public:
    explicit TextCmdSceneOwner(KendrelDoc& doc) : m_doc(doc) {}
    Story::CSelection* GetTextSelection(bool) override { return selection.get(); }
    KendrelDoc* GetDocument() const override { return &m_doc; }
    bool IsMultiObjectSelection() const override { return multiple; }
    void SetCaret(Story::CLayout* layout, size_t offset) override
    {
        caretLayout = layout;
        caretOffset = offset;
        if (!layout || !layout->GetStory() || layout->GetStory() == selection->GetStory())
            selection->SetCaret(offset);
    }
    std::wstring GetCaretObjectLabel() const override { return label; }

    KendrelDoc& m_doc;
    Kernel::CPtr<Story::CSelection> selection;
    bool multiple = false;
    std::wstring label;
    Story::CLayout* caretLayout = nullptr;
    size_t caretOffset = 0;
};

struct TextCmdScene {
    explicit TextCmdScene(const std::wstring& text = L"one two three\nfour five")
    {
        doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, KendrelCmdStack::kDefaultLevels));
        root.Append(story.get());
        story->SetText(text);
        owner.selection.reset(new Story::CSelection(story.get()));
        TextCmdDialogs::Get() = TextCmdDialogs();
    }
    ~TextCmdScene() { TextCmdDialogs::Get() = TextCmdDialogs(); }
    bool Run(uint32_t id) { return helper.OnCmdMsg(id, CN_COMMAND, nullptr); }
    CCmdUI Update(uint32_t id)
    {
        CCmdUI ui(id);
        helper.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        return ui;
    }
    bool Enabled(uint32_t id) { return Update(id).m_enabled.value_or(false); }
    void Select(size_t from, size_t to) { owner.selection->SetRange(from, to); }
    Story::CSelection::Range Selected() const { return owner.selection->GetRanges().back(); }
    std::wstring Text() const { return story->GetText(); }
    OCCmdStack& Stack() { return *doc.GetUndoStack(); }

    KendrelDoc doc;
    TextCmdSceneHost host;
    StoryRoot root{&host, nullptr};
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    TextCmdSceneOwner owner{doc};
    TextCmdHelper helper{owner};
};
