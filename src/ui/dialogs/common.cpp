// Small helpers shared by the dialogs.
#include "ui/dialogs/common.h"

namespace tessels {

std::string gametext(const QString& s, int chars, int bytes) {
    QString cut = s.left(chars);
    QByteArray out = cut.toLocal8Bit();
    while (out.size() > bytes && !cut.isEmpty()) {
        cut.chop(1);
        out = cut.toLocal8Bit();
    }
    return std::string(out.constData(), size_t(out.size()));
}

QString hmstext(uint32_t ms) {
    return QString::asprintf("%.2i:%.2i:%.2i", int(ms / 3600000), int(ms / 60000 % 60), int(ms / 1000 % 60));
}

} // namespace tessels

namespace tessels {

struct StartGuard::Kept {
    int32_t xblocks, yblocks, blackpct, randomtype, rdiff, fixambigs, fixbyadd;
    int32_t nonodiff, nonocompleted, level, tlevel, minesweeper, gametype;
    Text<256> nononame, nonoauth, nonocomment, nonofile;
    Grid realblock;
};

StartGuard::StartGuard(Game& game) : g(game), kept(std::make_unique<Kept>()) {
    Kept& k = *kept;
    k.xblocks = g.xblocks;
    k.yblocks = g.yblocks;
    k.blackpct = g.blackpct;
    k.randomtype = g.randomtype;
    k.rdiff = g.rdiff;
    k.fixambigs = g.fixambigs;
    k.fixbyadd = g.fixbyadd;
    k.nonodiff = g.nonodiff;
    k.nonocompleted = g.nonocompleted;
    k.level = g.level;
    k.tlevel = g.tlevel;
    k.minesweeper = g.minesweeper;
    k.gametype = g.gametype;
    k.nononame = g.nononame;
    k.nonoauth = g.nonoauth;
    k.nonocomment = g.nonocomment;
    k.nonofile = g.nonofile;
    copygrid(k.realblock, g.realblock);
}

StartGuard::~StartGuard() = default;

void StartGuard::restore() {
    const Kept& k = *kept;
    g.xblocks = k.xblocks;
    g.yblocks = k.yblocks;
    g.blackpct = k.blackpct;
    g.randomtype = k.randomtype;
    g.rdiff = k.rdiff;
    g.fixambigs = k.fixambigs;
    g.fixbyadd = k.fixbyadd;
    g.nonodiff = k.nonodiff;
    g.nonocompleted = k.nonocompleted;
    g.level = k.level;
    g.tlevel = k.tlevel;
    g.minesweeper = k.minesweeper;
    g.gametype = k.gametype;
    g.nononame = k.nononame;
    g.nonoauth = k.nonoauth;
    g.nonocomment = k.nonocomment;
    g.nonofile = k.nonofile;
    copygrid(g.realblock, k.realblock);
}

} // namespace tessels
