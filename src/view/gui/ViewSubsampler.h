#pragma once
// A document's picture level switcher as its views see it: the worker posts
// to one of the windows that show the document. When that window closes the
// worker stops first (its messages are handled while the window still takes
// them, so saving is never left paused) and the next job picks another
// window of the document; with none open, jobs are dropped and the pictures
// keep the level they have. While a tool drags in that window, only the
// picture heading its selection may load a finer level.
#include "document/core/IDocSubsampler.h"

#include <memory>

class CBitmapSubsampleThread;
class KendrelDoc;
class KendrelViewWindow;

class ViewSubsampler : public IDocSubsampler {
public:
    explicit ViewSubsampler(KendrelDoc& document);
    ~ViewSubsampler() override;
    ViewSubsampler(const ViewSubsampler&) = delete;
    ViewSubsampler& operator=(const ViewSubsampler&) = delete;

    // Documents made from now on get one.
    static void Install();
    // The view windows, as they open and close (GUI thread).
    static void OnWindowOpened(KendrelViewWindow& window);
    static void OnWindowClosing(KendrelViewWindow& window);

    void QueueSubsample(CObject* picture, int level) override;
    void Cancel() override;
    bool IsIdle() const override;
    // The window the worker reports to; null while none.
    KendrelViewWindow* GetWindow() const { return m_window; }

private:
    // Stops the worker and handles what it posted.
    void Release();

    KendrelDoc& m_document;
    KendrelViewWindow* m_window = nullptr;
    std::unique_ptr<CBitmapSubsampleThread> m_thread;
};
