#pragma once
// The command target through which text tools (and the story view) reach
// the text engine: each command becomes an engine command run on the
// owner's text selection in one command transaction on the document's undo
// stack, and composed at once. Also answers the menus' update requests.
#include "platform/classlib/CCmdTarget.h"
#include "platform/story/CCmd.h"
#include "platform/story/CSelection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <set>
#include <string>

class CCmdUI;
class CmdTransaction;
class TextCmdHelperOwner;
namespace Story {
class CTocAtts;
}

class TextCmdHelper : public CCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t {
        kCmdSelectWordLeft = 41177,
        kCmdSelectWordRight = 41178,
        kCmdSelectParaLeft = 41173,
        kCmdSelectParaRight = 41174,
        kCmdSelectAll = 40446,
        kCmdCopy = 57634,
        kCmdCut = 57635,
        kCmdClear = 57632,
        kCmdPaste = 57637,
        kCmdDeleteNextWord = 41303,
        kCmdDeletePreviousWord = 41304,
        kCmdFirstCharacter = 40807,
        kCmdLastCharacter = 40906,
        kCmdOptionalHyphen = 40851,
        kCmdBreakColumn = 40803,
        kCmdBreakFrame = 40804,
        kCmdBreakLine = 40805,
        kCmdBreakPage = 40806,
        kCmdToggleCharCode = 41334,
        kCmdSortWordList = 41658,
        kCmdLowerCase = 40156,
        kCmdSentenceCase = 40157,
        kCmdTitleCase = 40158,
        kCmdToggleCase = 40159,
        kCmdUpperCase = 40160,
        kCmdCustomKern = 40956,
        kCmdNegativeKern = 40957,
        kCmdPositiveKern = 40958,
    };
    // The command the character-formatting flyout repeats (Underline at first).
    static uint32_t LastCharacterFlyoutCommand;

    // What the sort dialog answers: the sort flags (1 ascending, 2 ignoring
    // case, 4 numbers by value) and the custom order ("Normal" for none);
    // false when cancelled. The window layer sets it; without one Sort is disabled.
    struct SortChoice {
        int flags = 1 | 2 | 4;
        std::wstring order;
    };
    using SortDialog = std::function<bool(SortChoice&)>;
    static void SetSortDialog(SortDialog dialog);
    // The orders the dialog offers, the first meaning none.
    static const std::vector<std::wstring>& SortOrders();

    explicit TextCmdHelper(TextCmdHelperOwner& owner);
    ~TextCmdHelper() override;

    TextCmdHelperOwner& GetOwner() const { return m_owner; }
    // A selection exists, the owner edits text (not the object) and no
    // several objects are selected.
    bool IsTextEditable() const;
    // The code point of a special-character command; 0 for other ids.
    static wchar_t SpecialCharacter(uint32_t id);

    // Runs one engine command in a transaction of its own (with the
    // description, none when empty) and composes; false when it changed nothing.
    bool RunCommand(Kernel::CPtr<Story::CCmd> command, const std::wstring& description = {});
    // Abandons and closes a transaction left open by a preview.
    void CancelPreview();
    bool HasPreview() const { return m_pending != nullptr; }

    // The formatting core: lays the change over every range of the text
    // selection in the transaction given (one is opened without a
    // description when none is), composes, and hands the still open
    // transaction back for the caller to close.
    std::unique_ptr<CmdTransaction> ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta,
                                                    std::unique_ptr<CmdTransaction> transaction = nullptr);
    std::unique_ptr<CmdTransaction> ApplyParaDelta(const Story::CParaAttsDelta& delta,
                                                   std::unique_ptr<CmdTransaction> transaction = nullptr);
    // One undo step with the description.
    void ApplyGlyphDeltaNamed(const Story::CGlyphAttsDelta& delta, const std::wstring& description);
    void ApplyParaDeltaNamed(const Story::CParaAttsDelta& delta, const std::wstring& description);
    // A live preview (a font or size under the pointer): applied in a
    // transaction kept open until the next application, cancellation or
    // real choice, which abandons it first.
    void PreviewGlyphDelta(const Story::CGlyphAttsDelta& delta);
    void PreviewParaDelta(const Story::CParaAttsDelta& delta);
    // What every selected glyph (paragraph) has alike, the attributes that
    // differ in `varying`; false without a selection.
    bool GetGlyphAttsRange(Story::CGlyphAttsDelta& common, std::set<int>* varying = nullptr) const;
    bool GetParaAttsRange(Story::CParaAttsDelta& common, std::set<int>* varying = nullptr) const;

    // Handlers (public for the tools that call them directly).
    void OnSelectMove(uint32_t id);
    bool OnSelectAll(uint32_t id);
    bool OnCopy(uint32_t id);
    bool OnCut(uint32_t id);
    bool OnClear(uint32_t id);
    bool OnPaste(uint32_t id);
    void OnDeleteWord(uint32_t id);
    bool OnSpecialCharacter(uint32_t id);
    bool OnOptionalHyphen(uint32_t id);
    bool OnBreak(uint32_t id);
    void OnChangeCase(uint32_t id);
    void OnToggleCharCode();
    void OnSortWordList();
    void OnUpdateSortWordList(CCmdUI* ui);
    void OnKern(uint32_t) {}

    void OnUpdateSelectAll(CCmdUI* ui);
    void OnUpdateCopy(CCmdUI* ui);
    void OnUpdateCut(CCmdUI* ui);
    void OnUpdatePaste(CCmdUI* ui);
    void OnUpdateInsert(CCmdUI* ui);
    void OnUpdateBreak(CCmdUI* ui);
    void OnUpdateAlways(CCmdUI* ui);
    void OnUpdateNever(CCmdUI* ui);

private:
    template <class Delta>
    std::unique_ptr<CmdTransaction> ApplyDelta(const Delta& delta, std::unique_ptr<CmdTransaction> transaction);
    // The replacement of the character code toggle: the hexadecimal code
    // before `to` (up to six digits, "U+" taken with them) becomes its
    // character, or else the character before `to` becomes its code; false
    // when neither applies. [from, to) is what the replacement covers.
    static bool CharCodeToggle(const std::wstring& text, size_t to, size_t& from, std::wstring& replacement);
    // Copies the last selected range; false for a caret or when the clipboard refused it.
    bool CopySelection(Story::CSelection::Range& range);
    void DeleteRange(const Story::CSelection::Range& range, const wchar_t* description);
    // The text of the break's undo step.
    static std::wstring BreakName(uint32_t id);

    TextCmdHelperOwner& m_owner;
    std::unique_ptr<CmdTransaction> m_pending;

    // --- Fields, formatting, links and proofing in text ---
public:
    enum : uint32_t {
        kCmdInsertDateTime = 40838, kCmdInsertDocInfo = 40839, kCmdInsertUserDetails = 40840,
        kCmdInsertVariable = 40896, kCmdEditField = 40402, kCmdConvertTextToVariable = 40251,
        kCmdConvertFieldToText = 40249, kCmdInsertCrossRef = 40810, kCmdEditCrossRef = 40383,
        kCmdInsertPageInfo = 40902, kCmdInsertObjectInfo = 40850, kCmdInsertPageNumber = 40855,
        kCmdEditStory = 40453,
        kCmdBold = 40373, kCmdItalic = 40417, kCmdUnderline = 40464, kCmdStrikeOut = 40454,
        kCmdCharacterFlyout = 40378, kCmdReapplyStyle = 40439, kCmdClearCharStyle = 40441,
        kCmdAlignLeft = 40370, kCmdAlignCenter = 40367, kCmdAlignRight = 40371, kCmdAlignJustify = 40369,
        kCmdAlignForce = 40368, kCmdFormatFont = 57696, kCmdFormatParagraph = 40689, kCmdDropCap = 40674,
        kCmdTabs = 40701, kCmdStylePalette = 40702, kCmdResetFormatting = 40699, kCmdUpdateStyle = 41513,
        kCmdHyperlink = 40831, kCmdEditHyperlink = 40412, kCmdRemoveHyperlink = 41145, kCmdWebAnchor = 40899,
        kCmdAnchor = 40247,
        kCmdFirstSuggestion = 34130, kCmdLastSuggestion = 34139, kCmdFirstDictionary = 34140,
        kCmdLastDictionary = 34149, kCmdIgnoreOnce = 41318, kCmdIgnoreAll = 41319, kCmdAddToDictionary = 41316,
        kCmdIgnoreSpelling = 33078, kCmdThesaurus = 41492, kCmdIncreaseIndent = 40413, kCmdDecreaseIndent = 40384,
        kCmdBulletedList = 40672, kCmdNumberedList = 40684, kCmdRestartList = 40700,
    };
    // Fields.
    void OnInsertInfoField(uint32_t id);
    // The story of the selection in the story editor, the selection kept.
    void OnEditStory();
    void OnUpdateEditStory(CCmdUI* ui);
    void OnInsertPageNumber();
    void OnUpdateInsertPageNumber(CCmdUI* ui);
    void OnInsertUserDetails();
    void OnInsertVariable();
    void OnEditField();
    void OnConvertTextToVariable();
    void OnConvertFieldToText();
    void OnNothing() {}
    void OnUpdateInsertField(CCmdUI* ui);
    void OnUpdateEditField(CCmdUI* ui);
    void OnUpdateConvertTextToVariable(CCmdUI* ui);
    void OnUpdateConvertFieldToText(CCmdUI* ui);
    // Formatting.
    bool OnCharToggle(uint32_t id);
    void OnUpdateCharToggle(CCmdUI* ui);
    void OnCharacterFlyout();
    void OnAlign(uint32_t id);
    void OnUpdateAlign(CCmdUI* ui);
    void OnFormattingDialog(uint32_t id);
    void OnStylePalette();
    // 0, 1, or 2 when it varies or there is no selection.
    int GetGlyphBoolState(int attribute) const;
    void ToggleGlyphBool(int attribute, const std::wstring& description);
    void SetAlignment(int type);
    // Moves each selected paragraph's start indent one tab step in (1) or
    // out (-1), never before the column's edge.
    void IndentParagraphs(int direction);
    void OnIndent(uint32_t id);
    // Lists (kind 0 bullets, 1 numbers): a selection whose paragraphs all
    // carry a list of the kind leaves the list; otherwise every paragraph
    // takes one, at the level it has.
    void ToggleList(int kind);
    // 2 when the paragraphs' lists differ, 1 when all carry the kind, else 0;
    // -1 without a selection.
    int GetListState(int kind) const;
    void OnToggleList(uint32_t id);
    void OnUpdateList(CCmdUI* ui);
    // Numbering starts again (or no longer) at the selection's first paragraph.
    void ToggleRestartNumbering();
    void OnRestartList();
    void OnUpdateRestartList(CCmdUI* ui);
    void ShowFormattingDialog(int page);
    // Applies a paragraph or character style (an unknown name defines a
    // paragraph style from the selection first); the open transaction when
    // asked to keep it (a preview), else none.
    std::unique_ptr<CmdTransaction> ApplyStyle(const std::wstring& name, bool keepOpen);
    void ApplyStyleByName(const std::wstring& name, bool preview);
    std::unique_ptr<CmdTransaction> ApplyFont(const std::wstring& face, bool keepOpen);
    // A size in points (rounded half up after dividing by the text scale).
    void ApplyPointSize(double points, bool preview, double textScale = 1.0);
    bool GetCurrentStyleName(std::wstring& name) const;
    std::unique_ptr<CmdTransaction> ClearFormatting(bool keepOpen);
    std::unique_ptr<CmdTransaction> ClearFormattingParts(bool keepOpen, bool character, bool paragraph);
    std::unique_ptr<CmdTransaction> ReapplyStyles(bool keepOpen);
    std::unique_ptr<CmdTransaction> ReapplyStylesParts(bool keepOpen, bool character, bool paragraph);
    void OnReapplyOrClear(uint32_t id);
    void OnUpdateReapplyOrClear(CCmdUI* ui);
    void OnResetFormatting();
    void OnUpdateHasPosition(CCmdUI* ui);
    void OnUpdateStyle();
    void OnUpdateUpdateStyle(CCmdUI* ui);
    // Links and anchors.
    bool OnHyperlink(uint32_t id);
    bool OnRemoveHyperlink(uint32_t id);
    void OnUpdateHyperlink(CCmdUI* ui);
    void OnUpdateEditHyperlink(CCmdUI* ui);
    void OnAnchor(uint32_t id);
    void OnUpdateAnchor(CCmdUI* ui);
    // Widens the selection over the run carrying its one link; false when unchanged.
    bool ExtendToHyperlink(Story::CSelection& selection) const;
    // Proofing.
    struct SpellingMenu {
        std::wstring word;
        std::wstring language;
        size_t from = 0, to = 0;
        std::vector<std::wstring> suggestions;  // at most ten, ids from the first suggestion
        std::vector<std::wstring> dictionaries; // top to bottom; empty: no "Add to" submenu
        std::vector<uint32_t> dictionaryIds;
    };
    // The spelling part of the context menu; false without a misspelt word
    // at the selection. Selects the misspelt word.
    bool BuildSpellingMenu(SpellingMenu& menu);
    void OnSuggestion(uint32_t id);
    void OnAddToNamedDictionary(uint32_t id);
    void OnIgnoreOnce();
    void OnIgnoreAll();
    void OnAddToDictionary();
    void OnUpdateAddToDictionary(CCmdUI* ui);
    void OnIgnoreSpelling();
    void OnThesaurus();
    void OnUpdateThesaurus(CCmdUI* ui);
    // Set while the program runs in its template-authoring mode.
    static bool TemplateAuthoring;
    // Told the face each time text is given a font for good (not in a
    // preview), so the recent-font list can take it; set at start-up.
    static std::function<void(const std::wstring& face)> FontApplied;

private:
    // The delta's font, when it sets one, goes to FontApplied.
    static void NoteFontApplied(const Story::CGlyphAttsDelta& delta);
    struct SpellingError {
        std::wstring word, language;
        size_t from = 0, to = 0;
    };
    bool GetErrorAtSelection(SpellingError& error) const;
    // The menu last built: its items are what a suggestion's id refers to.
    SpellingMenu m_spellingMenu;
    // Takes the local formatting off the selection (glyphs, paragraphs),
    // setting the default styles when asked.
    std::unique_ptr<CmdTransaction> ResetFormatting(const wchar_t* description, bool keepOpen, bool character,
                                                    bool paragraph, bool toDefault);
    void RunInTransaction(const std::vector<Kernel::CPtr<Story::CCmd>>& commands, const std::wstring& description);

    // --- Notes, index marks and contents ---
public:
    enum : uint32_t {
        kCmdInsertFootnote = 40824, kCmdMarkIndex = 40836, kCmdEditIndexMark = 40414,
        kCmdMarkAllIndex = 40797, kCmdDeleteToc = 41324, kCmdRegenerateToc = 41332,
    };
    void OnFootnote();
    void OnUpdateFootnote(CCmdUI* ui);
    // From a note's reference to its body (in the story editor) and back.
    void GoToNote();
    void OnMarkIndex();
    void OnUpdateMarkIndex(CCmdUI* ui);
    void OnUpdateEditIndexMark(CCmdUI* ui);
    void OnMarkAllIndex();
    void OnUpdateMarkAllIndex(CCmdUI* ui);
    // Asks the mark-all dialog and marks the phrase's unmarked places, as
    // one step; false when cancelled.
    bool MarkAllIndexEntries(const std::wstring& phrase);
    void OnDeleteToc();
    void OnRegenerateToc();
    void OnUpdateToc(CCmdUI* ui);

private:
    // The owner's selection when it has a story and a position; else null.
    Story::CSelection* PositionedSelection() const;
    // The definition of the contents holding the caret; null when none.
    Story::CTocAtts* TocAtCaret() const;
};
