// SPDX-License-Identifier: GPL-3.0-or-later
// Marks a text the player reads for the translation tools. It stands for the text
// itself: the core has no translations, the window layer looks the text up (in
// context "Game" for every core text) before it is shown.
#pragma once

#define TR_NOOP(context, text) text
