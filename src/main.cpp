// SPDX-License-Identifier: GPL-3.0-or-later
// Tessels: start-up and the event loop.
#include "ui/app.h"

int main(int argc, char** argv) { return tessels::runapp(argc, argv); }
