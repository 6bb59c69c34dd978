// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed drawing objects made once at start-up.
#include "ui/resources.h"

#include "engine/settings.h"
#include "picture/picture.h"
#include "ui/text.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPalette>

namespace tessels {

namespace {

// One function-local static instance backs both res() and resources(), so every reader and the few
// writers share the same set, built on the first call.
Resources& store() {
    static Resources r;
    return r;
}

// A font of the first of `families` present on this system, at `points`.
QFont makefont(const QStringList& families, int points, bool bold) {
    // The families are tried in the order given, and only those this system has are kept. If none
    // are present, the whole list is passed on and Qt's substitution picks a face. For example, on
    // a system with only DejaVu Sans, the Arial list becomes {"DejaVu Sans"}.
    QFont f;
    QStringList present;
    const QStringList known = QFontDatabase::families();
    for (const QString& fam : families)
        if (known.contains(fam, Qt::CaseInsensitive)) present << fam;
    f.setFamilies(present.isEmpty() ? families : present);
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// A fixed or block picture, read with the same size limits as every picture; none when it cannot be.
QPixmap loadpic(const Game& g, const char* rel) {
    QImage img;
    QString error;
    // A failed decode gives a null QPixmap, and its error text is dropped. The relative name is
    // resolved against basedir by programpath.
    return decodepicture(programpath(g, rel), img, error) ? QPixmap::fromImage(img) : QPixmap();
}

} // namespace

const Resources& res() { return store(); }
Resources& resources() { return store(); }

// Red is taken from the lowest byte, green from the next and blue from the third, and the top byte
// is ignored. For example, 0x00FF8000 gives QColor(0, 128, 255).
QColor colourof(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QString programpath(const Game& g, const QString& rel) {
    // An absolute path is returned as it is. A relative one is joined to basedir, or to the
    // current directory when basedir is empty, so "Resources/mine.gif" with basedir "/opt/t"
    // becomes "/opt/t/Resources/mine.gif".
    if (QDir::isAbsolutePath(rel)) return rel;
    QString base = g.settings.basedir.empty() ? QDir::currentPath() : qtext(g.settings.basedir);
    return QDir(base).filePath(rel);
}

void initfonts() {
    Resources& r = store();
    const QStringList arial{"Arial", "Liberation Sans", "DejaVu Sans"};
    const QStringList mssans{"Liberation Sans", "DejaVu Sans"};
    const QStringList impact{"Impact", "Liberation Sans Narrow", "DejaVu Sans Condensed", "Liberation Sans"};
    r.Arial8 = makefont(arial, 8, false);
    r.MSSans8 = makefont(mssans, 8, false);
    r.Arial10 = makefont(arial, 10, false);
    r.ArialB10 = makefont(arial, 10, true);
    r.ArialB12 = makefont(arial, 12, true);
    r.Impact24 = makefont(impact, 24, true);
    r.Impact32 = makefont(impact, 32, true);
    // A copy of Arial8, so the clue font can be changed later without touching Arial8.
    r.cluefont = r.Arial8;
}

void initpics(const Game& g) {
    Resources& r = store();
    r.flagpic = loadpic(g, "Resources/flag1.gif");
    r.noflagpic = loadpic(g, "Resources/flag2.gif");
    r.minepic = loadpic(g, "Resources/mine.gif");
    r.selcolpic[0] = loadpic(g, "Resources/selcol.gif");
    r.selcolpic[1] = loadpic(g, "Resources/selcol2.gif");
    r.selrowpic[0] = loadpic(g, "Resources/selrow.gif");
    r.selrowpic[1] = loadpic(g, "Resources/selrow2.gif");
    r.selallpic = loadpic(g, "Resources/selall.gif");
    r.lightpic[0] = loadpic(g, "Resources/redlight.gif");
    r.lightpic[1] = loadpic(g, "Resources/greenlight.gif");
    r.logo = loadpic(g, "Resources/WTessels.jpg");
    const char* buttons[5] = {"Resources/Startgame.jpg", "Resources/Editor.jpg", "Resources/Challenge.jpg",
                              "Resources/Howtoplay.jpg", "Resources/Minegram.jpg"};
    // The order of the names matches the buttonpic slots that widgets index.
    for (int i = 0; i < 5; i++) r.buttonpic[i] = loadpic(g, buttons[i]);
}

void setblockbrush(const Game& g, int k) {
    // Kinds outside 0..2 are ignored and leave the brushes as they were.
    if (k >= 0 && k < 3) store().blockbrush[k] = QBrush(colourof(g.settings.colour[k]));
}

bool loadblpic(const Game& g, int k) {
    // Kinds 0..2 are accepted here, although initbrushes only loads kinds 1 and 2.
    if (k < 0 || k > 2) return false;
    QPixmap& pic = store().blpic[k];
    // An empty path gives a null picture without reading any file, so the call returns false.
    pic = g.settings.blpicpath[k].empty() ? QPixmap() : loadpic(g, g.settings.blpicpath[k].c_str());
    return !pic.isNull();
}

void initbrushes(Game& g) {
    Resources& r = store();
    r.whitebrush = QBrush(QColor(255, 255, 255));
    r.blackbrush = QBrush(QColor(0, 0, 0));
    r.blackpen = QPen(QColor(0, 0, 0), 1);
    r.whitepen = QPen(QColor(255, 255, 255), 0);
    r.greypen = QPen(QColor(212, 208, 200), 0);
    // Read from the application palette at the moment of the call, so it needs a QApplication to
    // exist.
    r.wgreybrush = QBrush(QApplication::palette().color(QPalette::Button));
    r.dgreybrush = QBrush(QColor(127, 127, 127));
    r.miniblockbrush = QBrush(QColor(31, 31, 31));
    r.cluebrush[0] = r.whitebrush;
    r.cluebrush[1] = QBrush(QColor(159, 159, 159));
    r.highlightbrush[0] = QBrush(QColor(191, 111, 111));
    r.highlightbrush[1] = QBrush(QColor(111, 47, 47));
    r.backbrush[0] = QBrush(QColor(151, 183, 255));
    // backbrush[1] and linebackbrush both start as copies of the light blue backbrush[0].
    r.backbrush[1] = r.backbrush[0];
    r.linebackbrush = r.backbrush[0];
    for (int k = 0; k < 3; k++) setblockbrush(g, k);
    // For kinds 1 and 2, a picture that does not load is replaced by the bundled sphere and loaded
    // again; if that also fails, blpic stays null and is not drawn.
    for (int k = 1; k <= 2; k++) {
        if (loadblpic(g, k)) continue;
        setcellpicture(g, k, "Blocks/BlueSphere.gif");
        loadblpic(g, k);
    }
}

void initresources(Game& g) {
    // Fonts, then pictures, then brushes. Only initbrushes changes the Game, through the fallback
    // cell picture.
    initfonts();
    initpics(g);
    initbrushes(g);
}

} // namespace tessels
