// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed drawing objects made once at start-up: fonts, brushes, pens and the
// pictures of the program directory. Every widget reads them through res().
#pragma once

#include "engine/model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPixmap>
#include <QString>

namespace tessels {

struct Resources {
    // Fonts by face and point size; faces missing on this system map to close ones.
    QFont Arial8, MSSans8, Arial10, ArialB10, ArialB12, Impact24, Impact32;
    QFont cluefont; // the clue numbers' font, starts as Arial8

    // Brushes and pens of the table and the cells.
    QBrush whitebrush, blackbrush;
    QPen blackpen, whitepen, greypen;
    QBrush wgreybrush;     // the system's button-face colour
    QBrush dgreybrush, miniblockbrush;
    QBrush cluebrush[2], highlightbrush[2], backbrush[2];
    QBrush blockbrush[3];  // from Game::colour[0..2]
    QBrush linebackbrush;  // chosen by the line selectors

    // Pictures; one that failed to load is null and simply not drawn.
    QPixmap flagpic, noflagpic, minepic;
    QPixmap selcolpic[2], selrowpic[2], selallpic;
    QPixmap lightpic[2];
    QPixmap logo;
    QPixmap buttonpic[5]; // Startgame, Editor, Challenge, Howtoplay, Minegram
    QPixmap blpic[3];     // cell pictures of kinds 1 and 2 (0 unused)
};

// The drawing objects (read-only for painting).
const Resources& res();
// The drawing objects for the few places that rebuild them (colour options, clue font).
Resources& resources();

// A stored colour value (red in the lowest byte) as a QColor.
QColor colourof(uint32_t stored);
// A path of the program directory: `rel` below `basedir`, or `rel` itself when absolute.
QString programpath(const Game& g, const QString& rel);

// Makes the seven fonts.
void initfonts();
// Loads the fixed pictures from "Resources/" below basedir.
void initpics(const Game& g);
// Makes the brushes and pens from the loaded colours and loads the two cell
// pictures, falling back to "Blocks/BlueSphere.gif" (written into blpicpath).
void initbrushes(Game& g);
// Remakes blockbrush[k] from colour[k] (after a colour change).
void setblockbrush(const Game& g, int k);
// Loads blpicpath[k] into blpic[k]; false (and a null picture) when it fails.
bool loadblpic(const Game& g, int k);
// All of the above, for tests and tools that need a complete set.
void initresources(Game& g);

} // namespace tessels
