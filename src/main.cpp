// Entry point of the program; the application object lives in the gui library.
#include "app/gui/KendrelApp.h"

wxIMPLEMENT_APP(KendrelApp);
