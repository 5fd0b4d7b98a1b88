#pragma once

#include <QIcon>

// The program's icon in every size drawn for it: the window, the taskbar and the window switcher
// show the one the desktop's menu shows.
QIcon ProgramIcon();
