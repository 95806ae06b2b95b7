#pragma once
// The page view's mark switches reach the document's text layouts.
void InstallLayoutMarks();
