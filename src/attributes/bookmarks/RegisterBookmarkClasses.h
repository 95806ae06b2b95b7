#pragma once
// The bookmark classes, which the document reads by name.
void RegisterBookmarkClasses();
