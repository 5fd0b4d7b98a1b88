#pragma once

#include <QStringList>
#include <cstdio>

// The command-line companion: `kvo card ORDER.kvo [-o CARD.pdf]`, `kvo json ORDER.kvo`,
// `kvo check FILE...`, `kvo --help`, `kvo --version`. Takes the arguments after the program name;
// returns the exit status: 0 done, 1 a file could not be read, is not an order file (check: does not
// have the form the program writes) or could not be written, 2 the command line is wrong. Needs a
// QGuiApplication.
int RunKvo(const QStringList& arguments, std::FILE* out, std::FILE* err);

// Lets the program run without a display: picks the off-screen platform when no display is set.
// Call before the application object is created.
void PrepareHeadlessPlatform();
