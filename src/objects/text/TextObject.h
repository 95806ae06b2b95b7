#pragma once
// The base of every page object that shows text of the text engine (frames,
// artistic and path text). To the document it is a draw object; to the text
// engine it is the frame its columns belong to. It holds no story itself:
// each kind answers its stories, layouts and columns, and this class draws,
// composes and looks text up through them.
#include "objects/DrawObject.h"
#include "objects/text/TextStoryView.h"

#include <optional>
#include <string>

class TextRenderer;
namespace Story {
class CColumn;
class CLayout;
class CRoot;
class CStory;
} // namespace Story

class TextObject : public DrawObject, public IStoryOwner {
    VT_DECLARE_DYNAMIC(TextObject)

public:
    ~TextObject() override;

    // --- The text of the object, by column index (0 first) ---
    // True when every column is composed.
    virtual bool IsComposed() const = 0;
    // An HTML text frame: its text is published as HTML text.
    virtual bool IsHtml() const { return false; }
    virtual Story::CStory* GetStory(int index) const = 0;
    virtual Story::CLayout* GetTextLayout(int index) const = 0;
    virtual int GetColumnCount() const = 0;
    virtual Story::CColumn* GetColumn(int index) const = 0;
    // Composes (or throws away the composition of) every layout of the object.
    virtual void ComposeText();
    virtual void UncomposeText();
    // Each column with the story it shows, in column order (path text has a
    // story per path, a column each; the other kinds one story).
    template <class Fn>
    void ForEachColumn(Fn&& fn) const
    {
        for (int i = 0; i < GetColumnCount(); ++i) {
            Story::CColumn* column = GetColumn(i);
            Story::CStory* story = GetStory(i) ? GetStory(i) : GetStory(0);
            if (column && story)
                fn(*column, *story);
        }
    }
    // Every layout of the object composes for the target (the document's
    // mode); a change lays the text out again.
    void SetComposeTarget(int target);

    // The text of the first story, paragraph ends as line feeds; empty
    // without a story. Setting it replaces that story's text.
    std::wstring GetText() const override;
    void SetText(const std::wstring& text) override;
    bool HasText() const override;
    bool TakesTabOrder() const override { return true; }
    // The object's stories (a frame's with their notes), when its kind is
    // asked.
    void AddTextToSelection(std::vector<Story::CStory*>& stories, int kinds) override;
    // Which text kind the object's text is: frames unless told otherwise.
    virtual int GetTextKind() const { return kFrameText; }

    // The root new stories of the object go into: its first story's, else
    // the open StoryRootScope's; null when neither.
    Story::CRoot* GetStoryRoot() const;
    // Every story of the object goes over into the root (a copy is made in
    // its source's root, which may be another document's).
    void MoveStoriesTo(Story::CRoot* root);
    // The document's root takes the object's stories.
    void OnAttachedToDocument() override;

    // A rectangle in object coordinates for a story offset shown in a
    // column (index in `column`): kind 0 the one-unit caret point at the
    // offset (on the line's top, or its baseline with `baseline`), kind 1 the
    // area of the offset's line, kind 2 the area of the column; kind 3, and
    // any kind that finds no line, the object's own box.
    CRect GetPositionRect(int kind, int column = 0, size_t offset = 0, bool baseline = false) const;

    // The insertion mark shown while something is dragged over the text:
    // a story offset of the first story, or none. Setting one sets the
    // object's highlight; clearing it clears the highlight.
    void SetDropCaret(std::optional<size_t> offset);
    std::optional<size_t> GetDropCaret() const { return m_dropCaret; }
    // On screen only: the box tinted orange and the caret at the drop mark.
    void DrawHighlight(OrvelGDI::CRenderContext& rc);

    // The object whose column this is; null for a column no text object holds.
    static TextObject* StoryGetFrameAt(const Story::CColumn* column);

protected:
    TextObject() = default;
    // The object walks' view of the engine story of that index.
    IStory* GetStoryView(int index) override { return TextStoryView::Of(GetStory(index)); }
    TextObject(const TextObject& other);

    // Draws the composed text of every column (composing first where needed).
    void DrawColumns(OrvelGDI::CRenderContext& rc);
    // The renderer the object's text is drawn with.
    virtual std::unique_ptr<TextRenderer> CreateTextRenderer(OrvelGDI::CRenderContext* rc);
    // Columns the object shows are found again by StoryGetFrameAt.
    void RegisterColumn(const Story::CColumn* column);
    void UnregisterColumn(const Story::CColumn* column);

private:
    std::optional<size_t> m_dropCaret;
};
