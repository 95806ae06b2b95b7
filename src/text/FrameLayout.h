#pragma once
// The layout of a text frame and of a chain of linked frames: one story
// flows through the columns of the first frame, then of the second, and so
// on. The layout lists the frames in chain order (not owned: frames are
// page objects); each frame puts its own columns into the layout's column
// list. Always built with the engine's layout option 8 on.

#include "text/BaseLayout.h"
#include "text/ITextFrame.h"

#include <vector>

class FrameLayout : public BaseLayout {
    VT_DECLARE_SERIAL(FrameLayout)
public:
    // Set on every frame layout: it places its story's notes in its frames.
    static constexpr int kFrameOption = Story::CLayout::kShowNotes;
    enum Direction { kLeftToRight = 0, kRightToLeft = 1 };

    FrameLayout();
    // Frames still in the layout are told, lose their layout, and are
    // deleted by themselves when nothing else holds them.
    ~FrameLayout() override;

    // The frame records this layout and puts its columns in.
    void InsertFrame(size_t index, ITextFrame* frame);
    void AppendFrame(ITextFrame* frame);
    // The frame takes its columns out and loses its layout.
    void RemoveFrame(ITextFrame* frame);

    size_t GetFrameCount() const { return m_frames.size(); }
    // Null out of range.
    ITextFrame* GetFrame(int index) const;
    int IndexOfFrame(const ITextFrame* frame) const;
    // The first index at or after `first` whose frame holds the column (a
    // note column among note columns); -1 when none.
    int FindFrameOfColumn(const Story::CColumn& column, int first) const;
    ITextFrame* GetFrameForColumn(const Story::CColumn& column) const;
    // After the last frame whose saved index is below the frame's own (at 0 when none).
    void InsertFrameInOrder(ITextFrame* frame);
    // A clone of the layout and of its story, the clone appended to the
    // source's root (when it has one); the caller gets the layout.
    Kernel::CPtr<FrameLayout> CloneWithStory() const;
    // One frame whose continued-frame type is not 0.
    bool IsSingleContinuedFrame() const;

    bool TakeOutOrphanObject() override;

    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction direction) { m_direction = direction; }

    // Version 0, the base layout's record, then the frames (objects). After
    // loading, the frames record this layout, option 8 is on, the direction
    // is left to right and the story is composed again.
    void Serialize(CArchive& ar) override;
    // The base's, then "Direction" by name, when not left to right or when
    // defaults are saved.
    bool GetProperties(IClassProperty* node) const override;
    // A known "Direction" name sets it; a missing or unknown one sets left
    // to right only when defaults are loaded. Option 8 on after.
    bool SetProperties(IClassProperty* node) override;
    bool IsEqual(const Story::CLayout& other) const override;
    Kernel::CPtr<Story::CLayout> BaseClone() const override;

    // Fields ask the frame that holds the column.
    bool GetColumnInfo(const Story::CColumn& column, ColumnInfo what, int kind, std::wstring& text) const override;
    // The areas the frame holding the column gives.
    bool GetPageAreas(const Story::CColumn& column, PageAreas& areas) const override;
    void OnStartColumn(Story::CColumn& column) override;
    void OnFinishColumn(Story::CColumn& column) override;
    void OnComposed(const std::vector<Story::CColumn*>& columns) override;
    void OnUncompose(const std::vector<Story::CColumn*>& columns) override;
    // The shape in the target column's object's space: unchanged within one
    // object, moved through the two objects' transforms on one spread, and
    // none otherwise.
    Kernel::CPtr<const Story::CWrapShape> GetConvertedWrapShape(const Story::CColumn& target,
                                                                const Story::CColumn& source,
                                                                const Story::CWrapShape& shape) const override;

private:
    int FrameIndexOf(const Story::CColumn& column, int first) const;

    std::vector<ITextFrame*> m_frames;
    Direction m_direction = kLeftToRight;
};
