#pragma once
// The story editor window as the model sees it: a frame that shows the
// stories of one document, and the template that makes such frames. The GUI
// implements both and hands the template to the story factory; without a
// template no frame can be opened.

class KendrelDoc;

class IStoryFrame {
public:
    virtual ~IStoryFrame() = default;
    // The document whose stories the frame shows.
    virtual KendrelDoc* GetDocument() const = 0;
    // Brings the frame forward.
    virtual void Activate() = 0;
    // Closes the window. The frame reports its end to the factory
    // (TextStoryFactory::OnStoryFrameClosed) before it goes.
    virtual void Close() = 0;
};

class IStoryFrameTemplate {
public:
    virtual ~IStoryFrameTemplate() = default;
    // A new frame for the document, given its initial update and shown;
    // null when the window could not be made.
    virtual IStoryFrame* CreateFrame(KendrelDoc* document) = 0;
};
