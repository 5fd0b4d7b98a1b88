#pragma once

// Makes Enter (and the keypad's Enter) on a focused push or tool button press it, as Space does,
// in every window of the program. Installed once on the application; later calls do nothing.
void InstallEnterPressesButtons();
