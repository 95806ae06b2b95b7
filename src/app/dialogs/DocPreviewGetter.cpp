#include "app/dialogs/DocPreviewGetter.h"

DocPreviewGetter::DocPreviewGetter(Maker maker, Announce announce)
    : m_maker(std::move(maker)), m_announce(std::move(announce))
{
    m_thread = std::thread([this] { Run(); });
}

DocPreviewGetter::~DocPreviewGetter()
{
    Stop();
}

bool DocPreviewGetter::IsPreviewable(const std::filesystem::path& path)
{
    const std::wstring text = path.wstring();
    return !text.empty() && text.find_first_of(L"*?") == std::wstring::npos;
}

void DocPreviewGetter::Request(const std::filesystem::path& path)
{
    std::lock_guard guard(m_lock);
    m_pending = path;
    m_newRequest = true;
    m_token.superseded = true;
    m_work.notify_one();
}

std::shared_ptr<const PreviewPixels> DocPreviewGetter::TakePreview()
{
    std::lock_guard guard(m_lock);
    return std::move(m_finished);
}

void DocPreviewGetter::Stop()
{
    {
        std::lock_guard guard(m_lock);
        m_stop = true;
        m_token.abort = true;
        m_work.notify_one();
    }
    if (m_thread.joinable())
        m_thread.join();
}

void DocPreviewGetter::Run()
{
    for (;;) {
        std::filesystem::path path;
        {
            std::unique_lock guard(m_lock);
            m_work.wait(guard, [this] { return m_stop || m_newRequest; });
            if (m_stop)
                return;
            path = std::move(m_pending);
            m_pending.clear();
            m_newRequest = false;
            m_token.superseded = false;
        }
        std::shared_ptr<const PreviewPixels> preview;
        if (IsPreviewable(path) && m_maker) {
            try {
                preview = m_maker(path, m_token);
            } catch (...) {
                // A file that cannot be read shows "No Preview".
                preview = nullptr;
            }
        }
        std::lock_guard guard(m_lock);
        if (m_stop)
            return;
        // A job overtaken by a newer request delivers nothing.
        if (m_newRequest)
            continue;
        m_finished = std::move(preview);
        if (m_announce)
            m_announce();
    }
}
