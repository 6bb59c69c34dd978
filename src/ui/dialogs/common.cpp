// SPDX-License-Identifier: GPL-3.0-or-later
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
