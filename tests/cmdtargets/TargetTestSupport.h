#pragma once
// A site with an undo stack and a view side for command targets: the view's
// selection, a tile engine over a fixed window, a tool slot and a pointer.
#include "commands/CommandTestDoc.h"
#include "document/tile/TileTestSupport.h"

#include "document/core/IDocumentPrompt.h"
#include "document/tile/TileEngine.h"
#include "cmdtargets/ICommandPrompt.h"
#include "platform/classlib/CCmdUI.h"
#include "view/BaseCmdTarget.h"

#include <memory>
#include <optional>
#include <string>

namespace vt::test {

struct TestView : ICmdTargetView {
    explicit TestView(KendrelDoc& doc) : selection(&doc), engine(&doc, &window) { engine.Init(); }
    KendrelView* GetKendrelView() override { return nullptr; }
    Selection* GetSelection() const override { return const_cast<Selection*>(&selection); }
    TileEngine* GetTileEngine() const override { return const_cast<TileEngine*>(&engine); }
    BaseCmdTarget* GetCurrentTool() const override { return tool; }
    void SelectObject(DrawObject* object, int addMode) override
    {
        if (addMode == 0)
            selection.Clear();
        selection.Add(object);
    }
    bool GetCursorPaperPoint(CPoint& paper) const override
    {
        if (!cursor)
            return false;
        paper = *cursor;
        return true;
    }
    bool SetToolByClass(const char* className) override
    {
        requestedTool = className;
        return true;
    }
    void SelectDefaultTool() override { defaultToolChosen = true; }
    void SelectLayerOf(LayerInfo* info) override { currentLayer = info; }
    LayerInfo* currentLayer = nullptr;
    std::string requestedTool;
    bool defaultToolChosen = false;
    Selection selection;
    FixedView window;
    TileEngine engine;
    BaseCmdTarget* tool = nullptr;
    std::optional<CPoint> cursor;
};

// Keeps the messages and questions put to the user; yes-no questions get `yes`.
struct RecordingPrompt : IDocumentPrompt {
    void ShowMessage(const std::wstring& text, Icon) override { messages.push_back(text); }
    bool AskRetry(const std::wstring&) override { return false; }
    bool AskYesNo(const std::wstring& text) override
    {
        questions.push_back(text);
        return yes;
    }
    int AskYesNoCancel(const std::wstring&) override { return -1; }
    int AskOverwriteVersion(const std::wstring&) override { return 0; }
    bool AskSaveFileName(std::filesystem::path&, bool) override { return false; }
    std::vector<std::wstring> messages;
    std::vector<std::wstring> questions;
    bool yes = false;
};

// What a command's update handler said.
struct UpdateState {
    bool enabled = false;
    int check = 0;
    std::wstring text;
};

inline UpdateState QueryUpdate(CCmdTarget& target, uint32_t id)
{
    CCmdUI ui(id);
    ui.DoUpdate(&target, true);
    return {ui.m_enabled.value_or(false), ui.m_check.value_or(0), ui.m_text.value_or(L"")};
}

template <class Target>
struct BoundTarget {
    explicit BoundTarget(int pages = 3) : doc(pages), view(doc.doc)
    {
        static_cast<BaseCmdTarget&>(target).Init(&doc.doc, &view);
    }
    void Select(std::initializer_list<DrawObject*> objects)
    {
        view.selection.Clear();
        for (DrawObject* o : objects)
            view.selection.Add(o);
    }
    UpdateState Update(uint32_t id) { return QueryUpdate(target, id); }
    bool Run(uint32_t id) { return target.DoCommand(id); }
    CmdDoc doc;
    TestView view;
    Target target;
};

// A prompt that cancels the file and colour questions; tests answer the
// ones they ask about.
struct CancellingPrompt : ICommandPrompt {
    bool ChoosePictures(bool, PictureChoice&) override { return false; }
    bool ChooseTextFile(std::filesystem::path&) override { return false; }
    bool ChooseColour(uint32_t&) override { return false; }
};

// Installs a prompt for one test.
struct PromptScope {
    explicit PromptScope(ICommandPrompt* prompt) { SetCommandPrompt(prompt); }
    ~PromptScope() { SetCommandPrompt(nullptr); }
};

} // namespace vt::test
