#pragma once
// Renders one object's page in a hidden browser and captures it: on white,
// then on black when the object wants its transparency recovered. A page
// gets about three seconds to load and two more to run its scripts.
#include "app/preview/PreviewPixels.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class IPreviewBrowser;
class ObjectPreviewGenerator;
class PreviewableObject;

class ObjectPreviewGeneratorListener {
public:
    virtual ~ObjectPreviewGeneratorListener() = default;
    virtual void OnPreviewGenerated(PreviewableObject* item, ObjectPreviewGenerator* generator) = 0;
};

class ObjectPreviewGenerator {
public:
    enum State { New = 0, LoadingWhite = 1, LoadingBlack = 2, CapturedBlack = 3, Finished = 4 };
    static constexpr int kPollMs = 100;
    static constexpr int kMaxPolls = 30;
    static constexpr int kSettleMs = 2000;

    // `connected` answers whether the machine is online; `pump` runs pending
    // events while a cancel waits.
    ObjectPreviewGenerator(std::unique_ptr<IPreviewBrowser> browser, std::function<bool()> connected,
                           std::function<void()> pump);
    ~ObjectPreviewGenerator();

    bool Generate(PreviewableObject* item);
    // Asks the running request to end and waits a little for it.
    void Cancel();
    // The browser's timer.
    void OnTimer();

    bool IsBusy() const { return m_busy; }
    bool Succeeded() const { return m_success; }
    std::shared_ptr<const PreviewPixels> GetResult() const { return m_result; }
    State GetState() const { return m_state; }
    void AddListener(ObjectPreviewGeneratorListener* listener);
    void RemoveListener(ObjectPreviewGeneratorListener* listener);

private:
    void Load(const std::filesystem::path& page);
    void RunStep();
    void CaptureWhite();
    void CaptureBlack();
    void Finish(bool success, std::shared_ptr<const PreviewPixels> result);

    std::unique_ptr<IPreviewBrowser> m_browser;
    std::function<bool()> m_connected;
    std::function<void()> m_pump;
    std::vector<ObjectPreviewGeneratorListener*> m_listeners;
    State m_state = New;
    bool m_cancel = false, m_busy = false, m_settling = false, m_success = false;
    bool m_timerRunning = false;
    int m_polls = 0;
    PreviewableObject* m_item = nullptr;
    PreviewPixels m_white, m_black;
    std::shared_ptr<const PreviewPixels> m_result;
};
