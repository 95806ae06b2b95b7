// Entry point; the application object is defined in the gui library.
#include <wx/app.h>

class VeltoraPlaceholderApp : public wxApp {
public:
    bool OnInit() override { return false; }
};

wxIMPLEMENT_APP(VeltoraPlaceholderApp);
