#pragma once
// Makes the web objects' record classes known to the archive by name, and
// hooks the replacement of old web objects into every document load.
void RegisterWebObjectClasses();
