#pragma once
// The side of a page object whose content only a browser can draw: it
// writes a small page of itself, and the preview cache hands back the
// rendered picture, which the object then draws like a picture.
#include "app/preview/PreviewPixels.h"

#include <filesystem>
#include <memory>

class PreviewableObject {
public:
    virtual ~PreviewableObject() = default;

    // The page on a white background.
    virtual std::filesystem::path GetPreviewUrl() const = 0;
    // The same on black, or empty when one render is enough.
    virtual std::filesystem::path GetSecondPreviewUrl() const = 0;
    // True lets a failed object queue again.
    virtual bool ShouldRetryPreview() const = 0;
    // Writes the page files; ReleasePreview deletes them.
    virtual void PreparePreview() = 0;
    virtual void ReleasePreview() = 0;
    // The object's size in document units (72000 an inch).
    virtual void GetPreviewExtent(long long& width, long long& height) const = 0;

    void SetPreviewFailed(bool failed) { m_failed = failed; }
    bool IsPreviewFailed() const { return m_failed; }
    // Valid again also clears a failure.
    void SetPreviewValid(bool valid)
    {
        m_valid = valid;
        m_failed = false;
    }
    bool HasPreview() const { return m_valid && m_preview; }
    // Stores the picture and has the object redrawn.
    void SetPreviewBitmap(std::shared_ptr<const PreviewPixels> preview)
    {
        m_preview = std::move(preview);
        OnPreviewChanged();
    }
    std::shared_ptr<const PreviewPixels> GetPreviewBitmap() const { return m_preview; }

protected:
    // The object's document redraws it (its views get the object's change hint).
    virtual void OnPreviewChanged() {}

private:
    bool m_valid = false;
    bool m_failed = false;
    // Copies of the object share the picture.
    std::shared_ptr<const PreviewPixels> m_preview;
};
