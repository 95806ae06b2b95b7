#pragma once
// Window messages registered by name. The same name gives the same number to
// every caller in the process, from any thread; numbers come from the
// registered range 0xC000-0xFFFF. A message constant registers its name the
// first time its number is read, so no start-up order between modules matters
// and nothing runs before main.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

constexpr uint32_t kFirstRegisteredMessage = 0xC000;
constexpr uint32_t kLastRegisteredMessage = 0xFFFF;

// One table of names and numbers. The process has one (see
// RegisterWindowMessageW); separate tables exist for tests.
class RegisteredMessageTable {
public:
    // The name's number; 0 for an empty name or when the range is used up.
    uint32_t Register(std::wstring_view name);

private:
    std::mutex m_lock;
    std::unordered_map<std::wstring, uint32_t> m_ids;
    uint32_t m_next = kFirstRegisteredMessage;
};

// The process-wide registration.
uint32_t RegisterWindowMessageW(std::wstring_view name);

// A message known by name; compare and send with Id().
class RegisteredMessage {
public:
    constexpr explicit RegisteredMessage(const wchar_t* name) : m_name(name) {}
    RegisteredMessage(const RegisteredMessage&) = delete;
    RegisteredMessage& operator=(const RegisteredMessage&) = delete;

    uint32_t Id() const
    {
        uint32_t id = m_id.load(std::memory_order_acquire);
        if (id == 0) {
            id = RegisterWindowMessageW(m_name);
            m_id.store(id, std::memory_order_release);
        }
        return id;
    }
    operator uint32_t() const { return Id(); }
    const wchar_t* Name() const { return m_name; }

private:
    const wchar_t* m_name;
    mutable std::atomic<uint32_t> m_id{0};
};

// The program's registered messages. The windows that send and handle them
// include this header; each message is described where its handler lives.
namespace RegisteredMessages {

// Site and page managers' list control, its footer controls and cell editors.
inline constinit RegisteredMessage WebToolsListCtrl_KeyDownMsg{L"OrvelVtWebToolsListCtrl_KeyDownMsg"};
inline constinit RegisteredMessage WebToolsListCtrl_ComboSelChangeMsg{L"OrvelVtWebToolsListCtrl_ComboSelChangeMsg"};
inline constinit RegisteredMessage WebToolsListCtrl_EditChangeMsg{L"OrvelVtWebToolsListCtrl_EditChangeMsg"};
inline constinit RegisteredMessage WebToolsListCtrl_ComboBoxEditDoneMsg{L"OrvelVtWebToolsListCtrl_ComboBoxEditDoneMsg"};
inline constinit RegisteredMessage WebToolsListCtrl_CheckChangeMsg{L"OrvelVtWebToolsListCtrl_CheckChangeMsg"};
inline constinit RegisteredMessage WebToolsListCtrl_RadioChangeMsg{L"OrvelVtWebToolsListCtrl_RadioChangeMsg"};
inline constinit RegisteredMessage WebToolsListCtrl_DialogChangeMsg{L"OrvelVtWebToolsListCtrl_DialogChangeMsg"};
inline constinit RegisteredMessage WebToolsListCtrl_TidyControlsMsg{L"OrvelVtWebToolsListCtrl_TidyControlsMsg"};
inline constinit RegisteredMessage WebToolsListCtrl_PreActivationFtComboMsg{L"OrvelVtWebToolsListCtrl_PreActivationFtComboMsg"};
inline constinit RegisteredMessage WebToolsListCtrl_ChangeFocusMsg{L"OrvelVtWebToolsListCtrl_ChangeFocusMsg"};
inline constinit RegisteredMessage WebToolsListCtrl_LocalComboSelChangeMsg{L"OrvelVtWebToolsListCtrl_LocalComboSelChangeMsg"};
inline constinit RegisteredMessage WebSiteManagerText_EnableListCtrl{L"OrvelVtWebSiteManagerText_EnableListCtrl"};

// Editable list control's drop-down pick.
inline constinit RegisteredMessage EditableInPlaceListBox{L"msg_EditableInPlaceListBox"};

// Gallery editor, previews and flyout pickers.
inline constinit RegisteredMessage GalleryListCtrl_ScrollToRowMsg{L"OrvelVtGalleryListCtrl_ScrollToRowMsg"};
inline constinit RegisteredMessage Gallery_ChangeSSPPreloaderMsg{L"OrvelVtGallery_ChangeSSPPreloaderMsg"};
inline constinit RegisteredMessage Gallery_ChangePhotoButtonsMsg{L"OrvelVtGallery_ChangePhotoButtonsMsg"};
inline constinit RegisteredMessage Gallery_ChangePhotoPreloaderMsg{L"OrvelVtGallery_ChangePhotoPreloaderMsg"};
inline constinit RegisteredMessage PhotoGalleryBrowser_LButtonDownMsg{L"OrvelVtPhotoGalleryBrowser_LButtonDownMsg"};
inline constinit RegisteredMessage PhotoGallery_CacheBitmapComplete{L"OrvelVtPhotoGallery_CacheBitmapComplete"};

// Picture workers reporting to the page view and the export cache.
inline constinit RegisteredMessage BitmapSubsample_InvalidateBitmapRect{L"OrvelVtBitmapSubsample_InvalidateBitmapRect"};
inline constinit RegisteredMessage BitmapSubsample_ResumeSaves{L"OrvelVtBitmapSubsample_ResumeSaves"};

// Asset-pack conversion and asset previews.
inline constinit RegisteredMessage AssetConvert_Message{L"AssetConvert_Message"};
inline constinit RegisteredMessage AssetDockDlg_PreviewMessage{L"AssetDockDlg_PreviewMessage"};

// The main frame's document-window client.
inline constinit RegisteredMessage MDIWantMinMax{L"WM_MDIWANTMINMAX"};

} // namespace RegisteredMessages
