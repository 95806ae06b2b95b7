#pragma once
// What the publish result windows decide, without the windows: before an
// upload the user uploads (15014), publishes again (13845) or stops (2),
// and an unattended upload starts by itself after 60 seconds unless paused;
// after an upload or a folder publish the user views an address.
#include <cstdint>
#include <string>

class WebAddressHistory;

class PublishWarningsModel {
public:
    enum Result { kStop = 2, kPublishAgain = 13845, kUpload = 15014 };
    enum Kind { kBeforeUpload, kAfterUpload, kAfterFolderPublish };
    static constexpr int kUploadSeconds = 60;

    PublishWarningsModel(Kind kind, bool hasWarnings, bool timed, int64_t undoPosition);

    // The warning list shows before an upload always, afterwards only when
    // there are warnings.
    bool ShowsWarningList() const { return m_kind == kBeforeUpload || m_hasWarnings; }
    bool ShowsPauseButton() const { return m_kind == kBeforeUpload && m_timed; }

    // One second of the count-down; kUpload when it ran out, else 0.
    int Tick();
    int SecondsLeft() const { return m_secondsLeft; }
    void SetPaused(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }
    // "Display" and "Edit" stop the count-down first.
    void OnDisplayOrEdit() { m_paused = true; }
    // Publishing again makes sense only after the document changed.
    bool CanPublishAgain(int64_t undoPosition) const { return undoPosition != m_undoPosition; }

    // "View this URL": the address to open, or empty with the message id
    // 6938 in `messageId` when there is none. Before the folder dialog's
    // empty address falls back to the local start page. After an upload the
    // address is kept in the history.
    std::wstring ViewAddress(std::wstring typed, const std::wstring& startPage, WebAddressHistory* history,
                             unsigned& messageId) const;

private:
    Kind m_kind;
    bool m_hasWarnings;
    bool m_timed;
    bool m_paused = false;
    int m_secondsLeft = kUploadSeconds;
    int64_t m_undoPosition;
};
