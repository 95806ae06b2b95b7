#pragma once
// The program's text-story factory: the text engine makes the program's own
// columns and colour attributes through it, new text gets the program's
// defaults (no transparency, no visible outline), layouts get the
// document-wide display marks from the settings, and it keeps the story
// editor window (at most one, for one document at a time). One instance
// serves the process: GetTextStoryFactory.
//
// Creation operations may be called from any thread; the story editor
// operations belong to the GUI thread but are guarded all the same.

#include "platform/graphics/GDITypes.h"
#include "platform/story/CColorAtt.h"
#include "platform/story/CFactory.h"
#include "text/IStoryFrame.h"

#include <memory>

class FrameLayout;
#include <mutex>

class TextStoryFactory : public Story::CFactory {
public:
    // Layout options that show index marks and variables.
    static constexpr int kShowIndexMarksOption = 6;
    static constexpr int kShowVariablesOption = 7;
    // Glyph attributes that the defaults of new text set.
    static constexpr int kTransparencyAtt = 11;
    static constexpr int kOutlineStyleAtt = 12;
    static constexpr int kOutlineFillAtt = 13;
    // The outline style of new text (invisible while its fill is none).
    static constexpr double kDefaultOutlineWidth = 1000;
    // The colour value that stands for "no colour given".
    static constexpr OrvelGDI::COLORREF kNoColour = 0xFFFFFFFF;

    TextStoryFactory() = default;
    ~TextStoryFactory() override;

    // A CStoryProxy whose new text carries the program's defaults.
    Kernel::CPtr<Story::CStory> NewStory() override;
    // A FrameLayout with the marks of the settings "Show Index Marks" and "Show Variables".
    Kernel::CPtr<Story::CLayout> NewLayout() override;
    Kernel::CPtr<FrameLayout> NewFrameLayout();
    Kernel::CPtr<Story::CLayout> NewNoteLayout() override;
    // A ColumnProxy.
    Kernel::CPtr<Story::CColumn> NewColumn() override;
    // The named-property form first, then the four native forms of the
    // maker's text ("OrvelStoryKendrel12", 11 and 10 as "Scrivane Text" in
    // "*.zpt" files, and "OrvelStory" as "Scrivane 8 Text"), then the
    // engine's defaults.
    std::unique_ptr<Story::CImporter> NewImporter(Story::CRoot* root, void* objectFactory) override;
    // The named-property form, then the engine's defaults.
    std::unique_ptr<Story::CExporter> NewExporter(Story::CRoot* root) override;
    // No transparency, a solid outline style of kDefaultOutlineWidth and no
    // outline fill. The attribute objects are made once and shared by all
    // new text.
    void AddUserRtfDefaults(Story::CGlyphAttsDelta& delta) override;

    // Settings of the note type with a one-inch separator of a solid black
    // line kNoteSeparatorWidth wide.
    Kernel::CPtr<Story::CNoteAtts> NewNoteAtts(int noteType) override;
    static constexpr double kNoteSeparatorWidth = 500;
    static constexpr int32_t kNoteSeparatorLength = 72000;

    // A colour attribute of the value; kNoColour gives the default colour
    // (black named "Black"), as does the form without a value.
    Kernel::CPtr<Story::CColorAtt> NewColorAtt(uint32_t rgb) override;
    Kernel::CPtr<Story::CColorAtt> NewColorAtt() override;

    // The factory owns the template; the GUI sets it once its windows exist.
    void SetStoryFrameTemplate(std::unique_ptr<IStoryFrameTemplate> frameTemplate);
    // The story editor for the document: the open one when it shows this
    // document (brought forward), else a new one, after closing an editor
    // of another document. Null when no frame can be made.
    IStoryFrame* OpenStoryFrame(KendrelDoc* document);
    // The open story editor, whatever document it shows; null when none.
    IStoryFrame* GetStoryFrame(KendrelDoc* document) const;
    // Called by a frame that closes, so that it is not handed out again.
    void OnStoryFrameClosed(IStoryFrame* frame);

private:
    static void SetUpMarks(Story::CLayout& layout);

    std::once_flag m_defaultsMade;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_defaults;

    mutable std::recursive_mutex m_frameLock;  // a frame may report its close from Close()
    std::unique_ptr<IStoryFrameTemplate> m_frameTemplate;
    IStoryFrame* m_frame = nullptr;
};

// The process-wide factory, made on first call (safely from any thread) and
// destroyed at exit. Never null.
TextStoryFactory* GetTextStoryFactory();
