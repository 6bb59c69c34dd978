// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text.h"

namespace tessels {

std::string gametext(const QString& s, int chars, int bytes) {
    QString cut = s.left(chars);
    QByteArray out = cut.toLocal8Bit();
    // One character is chopped at a time until the local encoding fits in `bytes`, and an empty
    // text ends the loop. In UTF-8, "ééé" with 4 bytes becomes "éé".
    while (out.size() > bytes && !cut.isEmpty()) {
        cut.chop(1);
        out = cut.toLocal8Bit();
    }
    return std::string(out.constData(), size_t(out.size()));
}

} // namespace tessels
