#pragma once
// Places a decoration made from a picture file: when the tool is made
// current it asks for the file, and the imported picture, wrapped in a new
// decoration object, is placed by the next click or drag.
#include "tools/placement/PlacementTool.h"

#include <filesystem>
#include <functional>
#include <optional>

class DecorationTool : public PlacementTool {
    VT_DECLARE_DYNCREATE(DecorationTool)
public:
    struct Choice {
        std::filesystem::path file;
        bool embed = true;
    };
    // Asks the user for the picture ("Import Picture", the settings key
    // "Picture Import Type" keeping the filter); none when cancelled. The
    // program's frame installs it; without one nothing is asked.
    using PictureChooser = std::function<std::optional<Choice>(KendrelDoc* document)>;
    static void SetPictureChooser(PictureChooser chooser);

    void Activate() override;
};
