#pragma once
// The one place that knows which command edits which kind of page object,
// and how a picture is replaced by another from disk.
#include "platform/geometry/CSize.h"

#include <cstdint>
#include <filesystem>

class DrawObject;
class ICmdTargetView;
class KendrelDoc;

class ObjectEditHelper {
public:
    explicit ObjectEditHelper(KendrelDoc* document) : m_document(document) {}

    // Switches read from the application settings at start-up.
    struct Options {
        bool wizardMode = false;
        bool smartObjects = false;
        bool eCommerce = false;
    };
    static void SetOptions(const Options& options);
    static const Options& GetOptions();

    // The command that edits the object; 0 when none does.
    static uint32_t GetEditCommandId(const DrawObject* object);

    // Opens the object's editor; true when its kind has one here. The
    // replacement, when the edit made a new object, goes to `replacement`.
    bool EditObject(ICmdTargetView* view, DrawObject* object, DrawObject** replacement = nullptr);
    // Asks for a picture file and puts it in place of the picture, as one
    // undo step, selecting the new object; true when the picture changed.
    bool ReplacePicture(ICmdTargetView* view, DrawObject* object, DrawObject** replacement = nullptr);

    // Scales the size down, keeping its proportions, until it fits the
    // object's frame; unchanged for an object without extent.
    static void FitSizeInObject(DrawObject* object, CSize& size);

    // A picture file of no bytes is refused before any import; a missing
    // one is not empty (its import fails and says so).
    static bool IsEmptyFile(const std::filesystem::path& file);

private:
    // A new object showing the chosen file in the object's place, not yet
    // in the document; null when cancelled or the file was refused.
    DrawObject* PickPicture(DrawObject* object);

    KendrelDoc* m_document;
};
