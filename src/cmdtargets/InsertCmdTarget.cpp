#include "cmdtargets/InsertCmdTarget.h"

#include "filters/KDFilterManager.h"

#include "cmdtargets/ICommandPrompt.h"
#include "cmdtargets/ObjectEditHelper.h"
#include "cmdtargets/TextSymbolInserter.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/PictureKinds.h"
#include "objects/TreeConnection.h"
#include "objects/text/Frame.h"
#include "objects/text/StoryRootScope.h"
#include "platform/common/OCStringConv.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/story/CTocAtts.h"
#include "text/StoryRoot.h"
#include "text/TableOfContents.h"
#include "text/TocDefinitions.h"
#include "text/commands/CmdCreateToc.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/commands/TextEngineCmd.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

struct ToolCommand {
    uint32_t id;
    const char* toolClass;
};

constexpr ToolCommand kToolCommands[] = {
    {InsertCmdTarget::ID_INSERT_TABLE, "TableTool"},
    {InsertCmdTarget::ID_INSERT_HTML_CODE, "HTMLFragmentTool"},
    {InsertCmdTarget::ID_INSERT_HOTSPOT, "HotSpotTool"},
    {InsertCmdTarget::ID_DOCUMENT_FRAME_TOOL, "IFrameTool"},
    {InsertCmdTarget::ID_PAGE_HINT, "PageHintTool"},
};

const char* ToolOf(uint32_t id)
{
    for (const ToolCommand& c : kToolCommands)
        if (c.id == id)
            return c.toolClass;
    return nullptr;
}

// A text frame's width when its text comes from a file: half the page.
constexpr int32_t kFrameMinimumWidth = 72000;
// Successive objects of one insert step down and right so none hides another.
constexpr int32_t kCascade = 7500;

void Warn(const std::wstring& text)
{
    DocumentPrompt().ShowMessage(text, IDocumentPrompt::Icon::Warning);
}

// Scaled down, keeping its proportions, to fit the box.
CSize FitInto(CSize size, CSize box)
{
    if (size.cx <= 0 || size.cy <= 0 || box.cx <= 0 || box.cy <= 0)
        return size;
    const double scale = std::min({1.0, double(box.cx) / size.cx, double(box.cy) / size.cy});
    return CSize(std::max<int32_t>(1, int32_t(size.cx * scale)), std::max<int32_t>(1, int32_t(size.cy * scale)));
}

std::wstring ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    std::wstring text = OCFromUtf8(bytes);
    // Line ends of any system become the text engine's paragraph ends.
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r') {
            out += L'\n';
            if (i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    // The file's last line end closes its last line; it starts no paragraph.
    if (!out.empty() && out.back() == L'\n')
        out.pop_back();
    return out;
}

} // namespace

VT_BEGIN_MESSAGE_MAP(InsertCmdTarget, BaseCmdTarget)
VT_ON_COMMAND(ID_INSERT_PICTURE, OnInsertPicture)
VT_ON_COMMAND(ID_IMPORT_TEXT, OnImportText)
VT_ON_COMMAND(ID_REPLACE_PICTURE, OnReplacePicture)
VT_ON_UPDATE_COMMAND_UI(ID_REPLACE_PICTURE, OnUpdateReplacePicture)
VT_ON_COMMAND(ID_EDIT_ANIMATED_GIF, OnReplacePicture)
VT_ON_COMMAND_EX(ID_INSERT_TABLE, OnToolCommand)
VT_ON_COMMAND_EX(ID_INSERT_HTML_CODE, OnToolCommand)
VT_ON_UPDATE_COMMAND_UI(ID_INSERT_HTML_CODE, OnUpdateToolCommand)
VT_ON_COMMAND_EX(ID_INSERT_HOTSPOT, OnToolCommand)
VT_ON_UPDATE_COMMAND_UI(ID_INSERT_HOTSPOT, OnUpdateToolCommand)
VT_ON_COMMAND_EX(ID_DOCUMENT_FRAME_TOOL, OnToolCommand)
VT_ON_UPDATE_COMMAND_UI(ID_DOCUMENT_FRAME_TOOL, OnUpdateToolCommand)
VT_ON_COMMAND_EX(ID_PAGE_HINT, OnToolCommand)
VT_ON_UPDATE_COMMAND_UI(ID_INSERT_LOGO, OnUpdateNever)
VT_ON_COMMAND_RANGE(ID_CONTINUED_FROM, ID_CONTINUED_ON, OnContinued)
VT_ON_UPDATE_COMMAND_UI_RANGE(ID_CONTINUED_FROM, ID_CONTINUED_ON, OnUpdateContinued)
VT_ON_COMMAND(ID_INSERT_SYMBOL_OTHER, OnInsertSymbol)
VT_ON_UPDATE_COMMAND_UI(ID_INSERT_SYMBOL_OTHER, OnUpdateInsertSymbol)
VT_ON_COMMAND(ID_INSERT_TOC, OnInsertToc)
VT_ON_UPDATE_COMMAND_UI(ID_INSERT_TOC, OnUpdateInsertSymbol)
VT_END_MESSAGE_MAP()

bool InsertCmdTarget::OnToolCommand(uint32_t id)
{
    const char* tool = ToolOf(id);
    if (ICmdTargetView* view = GetViewHost(); view && tool)
        view->SetToolByClass(tool);
    return true;
}

void InsertCmdTarget::OnUpdateToolCommand(CCmdUI* pCmdUI)
{
    const char* tool = ToolOf(pCmdUI->m_nID);
    pCmdUI->Enable(GetDocument() != nullptr);
    pCmdUI->SetCheck(tool && IsCurrentToolOf(tool) ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void InsertCmdTarget::OnInsertPicture()
{
    ICommandPrompt::PictureChoice choice;
    // The text tool takes one picture at a time, into its text.
    if (CommandPrompt().ChoosePictures(!IsCurrentToolOf("TextEditTool"), choice))
        InsertPictures(choice.files, choice.embed);
}

void InsertCmdTarget::OnImportText()
{
    std::filesystem::path file;
    if (CommandPrompt().ChooseTextFile(file))
        InsertTextFile(file);
}

void InsertCmdTarget::OnUpdateContinued(CCmdUI* pCmdUI)
{
    auto* frame = dynamic_cast<Frame*>(GetSingleSelectedObject());
    if (!frame) {
        pCmdUI->Enable(false);
        pCmdUI->SetCheck(CCmdUI::Unchecked);
        return;
    }
    const int kind = pCmdUI->m_nID == ID_CONTINUED_ON ? Frame::kContinuedOn : Frame::kContinuedFrom;
    const int current = frame->GetContinuedFrameType();
    pCmdUI->SetCheck(current == kind ? CCmdUI::Checked : CCmdUI::Unchecked);
    pCmdUI->Enable(current == Frame::kNotContinued || current == kind);
}

void InsertCmdTarget::OnInsertSymbol()
{
    ICmdTargetView* view = GetViewHost();
    TextCmdHelperOwner* owner = view ? TextSymbolInserter::EditingOwner(view->GetCurrentTool()) : nullptr;
    if (!owner)
        return;
    TextSymbolInserter inserter(*owner);
    ICommandPrompt::SymbolChoice choice;
    choice.face = inserter.FaceAtCaret();
    if (CommandPrompt().ChooseSymbol(choice))
        inserter.Insert(choice.code, choice.face);
}

void InsertCmdTarget::OnUpdateInsertSymbol(CCmdUI* pCmdUI)
{
    ICmdTargetView* view = GetViewHost();
    pCmdUI->Enable(view && TextSymbolInserter::EditingOwner(view->GetCurrentTool()) != nullptr);
}

void InsertCmdTarget::OnInsertToc()
{
    ICmdTargetView* view = GetViewHost();
    TextCmdHelperOwner* owner = view ? TextSymbolInserter::EditingOwner(view->GetCurrentTool()) : nullptr;
    Story::CSelection* selection = owner ? owner->GetTextSelection(true) : nullptr;
    Story::CStory* story = selection ? selection->GetStory() : nullptr;
    auto* root = story ? dynamic_cast<StoryRoot*>(story->GetRoot()) : nullptr;
    if (!root)
        return;
    TocDefinitions& definitions = root->GetTocDefinitions();
    ICommandPrompt::ContentsChoice choice;
    choice.definitions = &definitions;
    if (!CommandPrompt().ChooseContents(choice))
        return;
    Kernel::CPtr<Story::CTocAtts> atts(choice.chosen);
    const bool isNew = !atts;
    if (isNew) {
        // Contents are found by name: a new one needs a name no other has.
        if (choice.name.empty() || definitions.Find(choice.name))
            return;
        atts.reset(new Story::CTocAtts(choice.name));
        atts->SetTitle(choice.title);
        if (!choice.prefix.empty())
            atts->SetStylePrefix(choice.prefix);
    }
    const auto ranges = selection->GetRanges();
    const size_t at = ranges.empty() ? selection->GetCaret() : ranges.back().from;
    Kernel::CPtr<Story::CCmd> insert = TableOfContents::Insert(*root, *story, at, *atts);
    if (!insert)
        return;
    CmdTransaction transaction;
    transaction.Open(GetDocument(), L"Insert Table of Contents");
    if (isNew)
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CmdCreateToc(definitions, atts.get())));
    auto step = Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(std::move(insert)));
    transaction.AddDo(step, nullptr);
    if (!step->WasDone())
        transaction.SetAbandon();
    transaction.Close();
}

void InsertCmdTarget::OnReplacePicture()
{
    if (DrawObject* object = GetSingleSelectedObject())
        ObjectEditHelper(GetDocument()).ReplacePicture(GetViewHost(), object);
}

void InsertCmdTarget::OnUpdateReplacePicture(CCmdUI* pCmdUI)
{
    DrawObject* object = GetSingleSelectedObject();
    const bool picture = IsObjectOfClass(object, "PictureObject") && !IsObjectOfClass(object, "PictureFieldObject");
    pCmdUI->Enable(picture || IsObjectOfClass(object, "AnimatedGIFObject"));
}

Spread* InsertCmdTarget::TargetSpread() const
{
    TileEngine* engine = GetTileEngine();
    Spread* spread = engine ? engine->GetCurrentSpread() : nullptr;
    if (!spread && GetDocument())
        spread = GetDocument()->GetSpread(0);
    return spread;
}

std::vector<DrawObject*> InsertCmdTarget::InsertPictures(const std::vector<std::filesystem::path>& files,
                                                         bool embed)
{
    KendrelDoc* document = GetDocument();
    if (!document || files.empty())
        return {};
    // One empty file stops the whole insert, before anything is read.
    for (const std::filesystem::path& file : files)
        if (ObjectEditHelper::IsEmptyFile(file)) {
            Warn(L"File '" + file.wstring() + L"' is an empty file.\r\n\r\nEmpty files cannot be inserted.");
            return {};
        }
    std::vector<std::unique_ptr<DrawObject>> pictures;
    for (const std::filesystem::path& file : files) {
        // The manager tells the user when the file cannot be read.
        Kernel::CPtr<OrvelGDI::DocResource> resource =
            KDFilterManager::GetInstance()->ImportPictureFile(document, file, embed);
        std::unique_ptr<DrawObject> picture = CreatePictureObjectForResource(resource.get());
        if (!picture) {
            if (resource)
                Warn(L"Failed to load file " + file.wstring());
            continue; // the other files still come in
        }
        picture->SetSize(picture->GetNaturalSize());
        pictures.push_back(std::move(picture));
    }
    return Place(std::move(pictures), L"Insert Picture");
}

DrawObject* InsertCmdTarget::InsertTextFile(const std::filesystem::path& file)
{
    KendrelDoc* document = GetDocument();
    Spread* spread = TargetSpread();
    // The frame's text lives in the document's text engine.
    if (!document || !spread || !document->GetStoryRoot())
        return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Warn(L"Failed to load file " + file.wstring());
        return nullptr;
    }
    const CRect page = spread->GetPageRect(0);
    const int32_t width = std::max(kFrameMinimumWidth, page.Width() / 2);
    const int32_t height = std::max(Frame::kMinimumHeight, page.Height() / 2);
    auto frame = std::make_unique<Frame>();
    {
        StoryRootScope scope(document->GetStoryRoot());
        frame->InitialiseInRect(CRect(0, 0, width, height));
        frame->GetOrCreateLayout();
        frame->SetText(ReadText(file));
    }
    std::vector<std::unique_ptr<DrawObject>> objects;
    objects.push_back(std::move(frame));
    std::vector<DrawObject*> placed = Place(std::move(objects), L"Insert Text Frame");
    return placed.empty() ? nullptr : placed.front();
}

std::vector<DrawObject*> InsertCmdTarget::Place(std::vector<std::unique_ptr<DrawObject>> objects,
                                                const wchar_t* description)
{
    KendrelDoc* document = GetDocument();
    Spread* spread = TargetSpread();
    Layer* layer = spread ? spread->GetPrimaryLayer() : nullptr;
    if (spread && !layer)
        layer = spread->GetTopLayer();
    if (!document || !layer || objects.empty())
        return {};
    const CRect page = spread->GetPageRect(0);
    std::vector<DrawObject*> placed;
    CmdTransaction transaction;
    transaction.Open(document, description);
    int32_t step = 0;
    for (std::unique_ptr<DrawObject>& object : objects) {
        const CSize size = FitInto(object->GetObjectSize(), page.Size());
        object->SetSize(size);
        const CPoint centre = page.CenterPoint();
        object->SetTransform(O2DLtTranslate(centre.x - size.cx / 2 + step, centre.y - size.cy / 2 + step));
        object->InvalidateBounds();
        step += kCascade;
        DrawObject* raw = object.release(); // the command owns it from here
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(raw, layer)));
        placed.push_back(raw);
    }
    transaction.Close();
    if (Selection* selection = GetSelection()) {
        selection->Clear();
        for (DrawObject* object : placed)
            selection->Add(object);
    }
    return placed;
}
