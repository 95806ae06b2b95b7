#pragma once
// Makes the settings managers creatable by class name (settings files name
// their class). Called once at start-up.
void RegisterSettingsClasses();
