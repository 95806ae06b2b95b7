#pragma once
// Makes the web objects' record classes known to the archive by name.
void RegisterWebObjectClasses();
