#pragma once
// A sticky note of a spread: an icon at a point of the page and, when open,
// a small window over the page (sized in screen pixels) with a caption that
// shows the author and the time of the last change, and a body with the
// note's text. While active the body is edited in place by an editor the
// GUI lays over it; the hint takes the editor's text when it stops being
// active. Not a page object: each spread keeps its own list of hints.
#include "platform/classlib/CObject.h"
#include "platform/classlib/CTime.h"
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <optional>
#include <string>

namespace OrvelGDI {
class CRenderContext;
}

// The in-place editor of an active hint's body (a multi-line edit control).
class IPageHintEditor {
public:
    virtual ~IPageHintEditor() = default;
    virtual std::wstring GetText() const = 0;
};

class CPageHint : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CPageHint)

public:
    static constexpr int kSchema = 1;
    static constexpr int kMinWindowSide = 75;     // screen pixels
    static constexpr int kDefaultWindowSide = 150;
    static constexpr int kIconSize = 24;          // screen pixels
    static constexpr int kDefaultCaptionHeight = 18;
    enum Icon : int { kNoIcon = -1, kLightBulb, kLightning, kPostIt, kComment, kHelp, kInsertText, kKey,
                      kNewParagraph, kParagraph };
    enum State : int { kClosed = 0, kInactive = 1, kActive = 2 };
    // Parts of HitTest: nothing, the icon, the caption, the body.
    enum Part : int { kMissed = 0, kIconPart = 1, kCaptionPart = 2, kBodyPart = 3 };

    CPageHint();
    // A hint of the spread by the author (of the spread's document).
    CPageHint(void* spread, std::wstring author);

    // The display text of an icon kind; empty for others.
    static std::wstring GetIconText(int kind);
    // The icon resource of a kind (21153 for others).
    static int GetIconResource(int kind);

    int GetIcon() const { return m_icon; }
    // Stores a kind other than -1 that differs from the current one.
    void SetIcon(int kind);
    CPoint GetLocation() const { return m_location; }
    void SetLocation(CPoint p) { m_location = p; }
    CPoint GetDrawnLocation() const { return m_drawnLocation; }
    CPoint GetWindowLocation() const { return m_windowLocation; }
    void SetWindowLocation(CPoint p) { m_windowLocation = p; }
    CSize GetWindowSize() const { return m_windowSize; }
    // Each side at least kMinWindowSide.
    void SetWindowSize(CSize size);
    // For a resize: a side below the minimum becomes the minimum and the
    // matching coordinate of `location` the window's own (the resize stops).
    void ClampWindowSize(CPoint& location, CSize& size) const;
    const std::wstring& GetContents() const { return m_contents; }
    // Records the time of the change when the text differs.
    void SetContents(const std::wstring& text);
    const std::wstring& GetAuthorName() const { return m_author; }
    void SetAuthorName(std::wstring name) { m_author = std::move(name); }
    CTime GetModifiedTime() const { return m_modified; }
    // Date and time in the user's locale.
    std::wstring GetModifiedText() const;
    void* GetSpread() const { return m_spread; }
    void SetSpread(void* spread) { m_spread = spread; }

    State GetWindowState() const { return m_state; }
    // False when unchanged. Leaving the active state takes the editor's
    // text (and the time, when it differs) and lets the editor go.
    bool SetWindowState(State state);
    void ToggleWindow();
    void Activate(bool active);
    void SetEditor(std::shared_ptr<IPageHintEditor> editor) { m_editor = std::move(editor); }
    const std::shared_ptr<IPageHintEditor>& GetEditor() const { return m_editor; }

    // withWindow: the editor too (shared by CopyFrom, moved by Clone).
    void CopyFrom(const CPageHint& other, bool withWindow);
    std::unique_ptr<CPageHint> Clone(bool withWindow);
    std::wstring GetTypeName() const;

    // Lays the window out for a view where one screen pixel is `pixel` page
    // units, within the visible page rectangle when one is given.
    void LayoutWindow(double pixel, const std::optional<CRect>& clip);
    // Caption height in screen pixels (measured once by the view; a default until then).
    void SetCaptionHeight(int pixels) { m_captionHeight = pixels; }
    const CRect& GetCaptionRect() const { return m_captionRect; }
    const CRect& GetBodyRect() const { return m_bodyRect; }
    // The part hit and, for the window, the resize zone as on a numeric
    // keypad (7 8 9 along the caption's top, 4 6 1 2 3 round the body; 0 inside).
    Part HitTest(CPoint point, double pixel, int* zone) const;
    // Icon and, unless closed, the window, on a context where one screen
    // pixel is `pixel` page units.
    void Draw(OrvelGDI::CRenderContext& rc, double pixel);

    // Version, Contents, Location, a reserved point, Icon, then the window:
    // location, size, state (16 bits; active is kept as inactive), author
    // and time. Version 0 records hold an older icon numbering and no window.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "CPageHint"; }

private:
    std::wstring m_contents;
    CPoint m_location;
    CPoint m_drawnLocation;
    CPoint m_windowLocation;
    CSize m_windowSize{kDefaultWindowSide, kDefaultWindowSide};
    CRect m_captionRect;
    CRect m_bodyRect;
    int m_captionHeight = 0;
    int m_icon = kNoIcon;
    void* m_spread = nullptr;
    State m_state = kInactive;
    std::wstring m_author;
    CTime m_modified = CTime::GetCurrentTime();
    std::shared_ptr<IPageHintEditor> m_editor;
};
