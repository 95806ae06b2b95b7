#pragma once
// Options that travel with importing a picture into a document resource.

namespace OrvelGDI {

class Filter {
public:
    struct tagImportInfo {
        // Level of detail to keep in memory: 0 is full size, each step halves the sides.
        int subsamplingIndex = 0;
        bool ignoreICCProfile = false;
    };
};

} // namespace OrvelGDI
