#pragma once
// The folders of a typed site path made where missing ("media/video/clip.mp4"
// makes media and video; the part after the last '/' is a file), each as an
// undoable step of its own.
#include <functional>
#include <string>

class KendrelDoc;

// `askLowerCase` answers the upper-case question as ConfirmLowerCaseName
// asks it (1 lower-case, 0 keep, -1 cancelled: no more questions for this
// path). False when a folder is still missing (an unsafe name); the
// folders made before it stay.
bool EnsureSiteFolders(KendrelDoc& document, const std::wstring& sitePath,
                       const std::function<int(const std::wstring&)>& askLowerCase);
