#pragma once
// What happens when something is dragged over a page view: a site document
// file opens, one picture file dropped on a suitable object goes to that
// object through a media-bar target, the current tool may take the drag,
// and anything else is pasted at the drop point. The window layer turns its
// drag events into these calls; the services of higher libraries (opening
// documents, importing pictures, pasting) are registered by them.
#include "platform/geometry/CPoint.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DrawObject;
class KendrelDoc;
class KendrelView;

// What a drag carries.
struct DragData {
    std::vector<std::filesystem::path> files;
    // The program's own drag of assets and media.
    bool ownKind = false;
    // Anything else the paste code reads (text, pictures); opaque here.
    std::shared_ptr<void> payload;
};

// Hands a dropped picture to an object (a text frame, a picture frame...).
class MediaBarDropTarget {
public:
    virtual ~MediaBarDropTarget() = default;
    virtual void Attach(KendrelView& /*view*/, KendrelDoc& /*document*/) {}
    virtual bool Accept(DrawObject* object, CPoint paper) = 0;
    virtual void Drop(DrawObject* object, DrawObject* picture, CPoint paper) = 0;
    virtual void Feedback(DrawObject* object, CPoint paper, bool on) = 0;
    virtual void Revoke() {}
};

class KendrelDropTarget {
public:
    struct Services {
        std::function<void(const std::filesystem::path&)> openDocument;
        // False for a file with the document extension that another product wrote.
        std::function<bool(const std::filesystem::path&)> isOwnDocument;
        std::function<bool(const std::filesystem::path&)> canImport;
        // A picture object made from the file, owned by the caller; null on failure.
        std::function<DrawObject*(const std::filesystem::path&, KendrelView&)> importPicture;
        std::function<bool(const DragData&, KendrelView&)> canPaste;
        // flags: 32, plus 256 while text is edited, plus 2.
        std::function<void(const DragData&, KendrelView&, CPoint paper, int flags)> paste;
        std::function<void(const std::wstring&)> warn;
        std::function<bool(KendrelView&)> isEditingText;
    };
    // The media-bar targets, in the order they are asked; made by the
    // library that owns them.
    using MediaBarFactory = std::function<std::vector<std::unique_ptr<MediaBarDropTarget>>()>;
    static void SetMediaBarFactory(MediaBarFactory factory);
    static void SetServices(Services services);
    static Services& GetServices();

    KendrelDropTarget();
    ~KendrelDropTarget();
    void AttachView(KendrelView& view);
    void Revoke();

    // Effects as ViewEvent::kDrop*. keys: the view's mouse flags.
    int OnDragEnter(const DragData& data, uint32_t keys, CPoint client);
    int OnDragOver(const DragData& data, uint32_t keys, CPoint client);
    int OnDrop(const DragData& data, uint32_t keys, CPoint client);
    void OnDragLeave();

    bool IsDragging() const { return m_dragging; }
    DrawObject* GetFeedbackObject() const { return m_feedbackObject; }

private:
    // The object under the point a media-bar target takes, pictures first.
    bool FindMediaTarget(CPoint paper, DrawObject*& object, MediaBarDropTarget*& target) const;
    void SwitchFeedback(DrawObject* object, MediaBarDropTarget* target, CPoint paper);

    KendrelView* m_view = nullptr;
    std::vector<std::unique_ptr<MediaBarDropTarget>> m_mediaTargets;
    bool m_dragging = false;
    bool m_oneImportableFile = false;
    bool m_suggestEmbed = false;
    DrawObject* m_feedbackObject = nullptr;
    MediaBarDropTarget* m_feedbackTarget = nullptr;
    CPoint m_lastPoint;
};
