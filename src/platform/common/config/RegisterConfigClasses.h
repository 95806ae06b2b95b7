#pragma once
// Makes the settings classes of this library creatable by class name.
// Called once at start-up.
void RegisterConfigClasses();
