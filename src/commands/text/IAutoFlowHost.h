#pragma once
// What an autoflow asks of the page view that runs it: questions, pages
// shown with a frame selected, the layer new frames go on, and the view put
// back where it was. The view implements it; tests answer it.
#include <cstddef>
#include <string>

class Frame;
class Layer;
class Spread;

class IAutoFlowHost {
public:
    enum Answer : int { kYes = 0, kNo = 1, kCancel = 2 };
    enum FrameKind : int { kKindNone = 0, kKindCopyLast = 1, kKindPageSize = 2 };

    virtual ~IAutoFlowHost() = default;
    // A Yes/No question, or Yes/No/Cancel with `withCancel`.
    virtual Answer Ask(const std::wstring& text, bool withCancel) = 0;
    virtual void Warn(const std::wstring& text) = 0;
    // "Select Autoflow Frame Attributes": kKindNone when cancelled.
    virtual FrameKind ChooseFrameKind() = 0;
    // Page numbers count from 1; the frame (when given) becomes the selection.
    virtual void ShowPage(int pageNumber, Frame* frame) = 0;
    // The view's current layer of the spread; null when it has none.
    virtual Layer* GetCurrentLayer(Spread& spread) = 0;
    virtual void SaveView() {}
    virtual void RestoreView() {}
    // A progress bar over a long step: its text and range, where it stands
    // (within the range), its end.
    virtual void BeginProgress(const std::wstring& text, size_t range) {}
    virtual void SetProgress(size_t position) {}
    virtual void EndProgress() {}
};
