#include "app/preview/ObjectPreviewGenerator.h"

#include "app/preview/IPreviewBrowser.h"
#include "app/preview/PreviewableObject.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// Document units per pixel at 96 pixels an inch.
constexpr long long kUnitsPerPixel = 750;
} // namespace

ObjectPreviewGenerator::ObjectPreviewGenerator(std::unique_ptr<IPreviewBrowser> browser,
                                               std::function<bool()> connected, std::function<void()> pump)
    : m_browser(std::move(browser)), m_connected(std::move(connected)), m_pump(std::move(pump))
{
}

ObjectPreviewGenerator::~ObjectPreviewGenerator()
{
    m_listeners.clear();
    if (m_timerRunning)
        m_browser->StopTimer();
    m_browser->Destroy();
}

void ObjectPreviewGenerator::AddListener(ObjectPreviewGeneratorListener* listener)
{
    m_listeners.push_back(listener);
}

void ObjectPreviewGenerator::RemoveListener(ObjectPreviewGeneratorListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

bool ObjectPreviewGenerator::Generate(PreviewableObject* item)
{
    if (m_busy)
        return false;
    m_item = item;
    m_cancel = false;
    m_busy = true;
    if (m_connected && !m_connected()) {
        m_busy = false;
        return false;
    }
    long long width = 0, height = 0;
    item->GetPreviewExtent(width, height);
    const int pixelsWide = static_cast<int>(std::clamp(width / kUnitsPerPixel, 0LL, 16384LL));
    const int pixelsHigh = static_cast<int>(std::clamp(height / kUnitsPerPixel, 0LL, 16384LL));
    if (pixelsWide < 1 || pixelsHigh < 1) {
        Finish(false, nullptr);
        return false;
    }
    m_browser->Destroy();
    const bool created = m_browser->Create(pixelsWide, pixelsHigh);
    m_white = PreviewPixels(pixelsWide, pixelsHigh);
    m_black = PreviewPixels(pixelsWide, pixelsHigh);
    const std::filesystem::path page = item->GetPreviewUrl();
    if (!created || page.empty()) {
        Finish(false, nullptr);
        return false;
    }
    m_state = LoadingWhite;
    Load(page);
    return true;
}

void ObjectPreviewGenerator::Load(const std::filesystem::path& page)
{
    m_browser->Navigate(page);
    m_polls = 0;
    m_browser->StartTimer(kPollMs);
    m_timerRunning = true;
}

void ObjectPreviewGenerator::OnTimer()
{
    if (!m_timerRunning)
        return;
    if (m_cancel) {
        m_browser->StopTimer();
        m_timerRunning = false;
        m_busy = m_success = m_settling = false;
        m_item = nullptr;
        m_state = Finished;
        m_browser->Destroy();
        return;
    }
    if (m_settling) {
        m_browser->StopTimer();
        m_timerRunning = false;
        m_settling = false;
        RunStep();
        return;
    }
    if (m_browser->IsLoaded()) {
        // The page gets time to run its scripts and draw.
        m_browser->StopTimer();
        m_browser->StartTimer(kSettleMs);
        m_settling = true;
        return;
    }
    if (m_polls >= kMaxPolls) {
        m_browser->StopTimer();
        m_timerRunning = false;
        RunStep();
        return;
    }
    ++m_polls;
}

void ObjectPreviewGenerator::RunStep()
{
    switch (m_state) {
    case LoadingWhite:
        CaptureWhite();
        break;
    case LoadingBlack:
        CaptureBlack();
        break;
    default:
        Finish(false, nullptr);
        break;
    }
}

void ObjectPreviewGenerator::CaptureWhite()
{
    const bool captured = m_browser->Capture(m_white);
    m_state = LoadingBlack;
    const std::filesystem::path second = m_item->GetSecondPreviewUrl();
    // A failed first capture ends the request even when a second page
    // exists, so the cache is free for its next one.
    if (second.empty() || !captured) {
        const bool success = captured && m_white.HasContent();
        Finish(success, success ? std::make_shared<const PreviewPixels>(m_white) : nullptr);
        return;
    }
    Load(second);
}

void ObjectPreviewGenerator::CaptureBlack()
{
    const bool captured = m_browser->Capture(m_black);
    m_state = CapturedBlack;
    if (!captured) {
        Finish(false, nullptr);
        return;
    }
    const bool white = m_white.HasContent();
    const bool black = m_black.HasContent();
    std::shared_ptr<const PreviewPixels> result;
    if (white && black)
        result = std::make_shared<const PreviewPixels>(PreviewPixels::RecoverAlpha(m_white, m_black));
    else if (white)
        result = std::make_shared<const PreviewPixels>(m_white);
    else if (black)
        result = std::make_shared<const PreviewPixels>(m_black);
    Finish(white || black, result);
}

void ObjectPreviewGenerator::Finish(bool success, std::shared_ptr<const PreviewPixels> result)
{
    m_result = std::move(result);
    m_success = success;
    m_state = Finished;
    PreviewableObject* item = m_item;
    // A listener may remove itself while it is told.
    const std::vector<ObjectPreviewGeneratorListener*> listeners = m_listeners;
    for (ObjectPreviewGeneratorListener* listener : listeners)
        listener->OnPreviewGenerated(item, this);
    m_busy = false;
    m_browser->Destroy();
}

void ObjectPreviewGenerator::Cancel()
{
    m_cancel = true;
    for (int i = 0; m_busy && i < 40; ++i) {
        if (m_pump) {
            m_pump();
            if (!m_busy)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}
