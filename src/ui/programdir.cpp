// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the shipped data and laying out the player's program folder.
#include "ui/programdir.h"

#include "files/files.h"
#include "ui/text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tessels {

QString userprogramdir(const QProcessEnvironment& env) {
    // A set TESSELS_HOME wins; a relative value is made absolute against the current folder.
    const QString home = env.value("TESSELS_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(QDir(home).absolutePath());
    QString xdg = env.value("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one; with it unset and HOME=/home/u the
    // result is /home/u/.local/share/tessels.
    if (xdg.isEmpty() || !QDir::isAbsolutePath(xdg)) {
        QString user = env.value("HOME");
        if (user.isEmpty()) user = QDir::homePath();
        xdg = user + "/.local/share";
    }
    return QDir::cleanPath(xdg + "/tessels");
}

QStringList datacandidates(const QString& appdir, const QProcessEnvironment& env) {
    // With `appdir` /opt/t/bin the first two candidates are /opt/t/bin/data and
    // /opt/t/share/tessels.
    QStringList dirs{QDir::cleanPath(appdir + "/data"), QDir::cleanPath(appdir + "/../share/tessels")};
    QString xdgdirs = env.value("XDG_DATA_DIRS");
    if (xdgdirs.isEmpty()) xdgdirs = "/usr/local/share:/usr/share";
    // Empty and relative entries of XDG_DATA_DIRS are skipped.
    for (const QString& d : xdgdirs.split(':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(d)) dirs << QDir::cleanPath(d + "/tessels");
    // Keeps the first place of each folder, so the search order stays as built.
    dirs.removeDuplicates();
    return dirs;
}

bool isdatadir(const QString& dir) {
    return QFileInfo(dir + "/Puzzles").isDir() && QFileInfo(dir + "/Resources").isDir();
}

QString finddatadir(const QStringList& candidates) {
    // The first candidate in list order that has both folders wins.
    for (const QString& d : candidates)
        if (isdatadir(d)) return d;
    return {};
}

namespace {

// The largest shipped data file copied at the layout (pictures and help pages are small).
constexpr size_t MAXDATAFILE = size_t(64) << 20;

// Copies one file through a temporary file beside the target, readable and writable by its owner.
bool copyfile(const QString& from, const QString& to, QString* error) {
    std::string bytes;
    // A file larger than MAXDATAFILE fails here as "cannot read".
    if (!readwhole(localpath(from), MAXDATAFILE, bytes)) {
        if (error) *error = "cannot read " + from;
        return false;
    }
    if (!writewhole(localpath(to), bytes)) {
        if (error) *error = "cannot write " + to;
        return false;
    }
    // Owner read and write are added to whatever permissions the copy got, so a read-only
    // installed file becomes editable in the program folder.
    QFile::setPermissions(to, QFile::permissions(to) | QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// The shipped files already laid out, one relative path a line.
QSet<QString> readlayout(const QString& path) {
    QSet<QString> done;
    std::string bytes;
    // A missing or unreadable record gives an empty set, so every file not already present in the
    // program folder gets copied; lines are trimmed and blank lines skipped.
    if (readwhole(localpath(path), MAXDATAFILE, bytes))
        for (const QByteArray& line : QByteArray::fromStdString(bytes).split('\n'))
            if (!line.trimmed().isEmpty()) done.insert(QString::fromUtf8(line.trimmed()));
    return done;
}

bool writelayout(const QString& path, const QSet<QString>& done) {
    // Sorted so the record is written in a stable order, one path a line with a final newline.
    QStringList names(done.begin(), done.end());
    names.sort();
    return writewhole(localpath(path), (names.join('\n') + '\n').toUtf8().toStdString());
}

} // namespace

bool layoutprogramdir(const QString& from, const QString& to, QString* error) {
    const QDir source(from);
    // The target folder is made first, so the canonical paths compared next both exist.
    if (!QDir().mkpath(to)) {
        if (error) *error = "cannot make the folder " + to;
        return false;
    }
    // When `from` and `to` are the same folder there is nothing to copy and the record is not
    // written.
    if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) return true;
    const QString record = QDir(to).filePath(LAYOUTFILE);
    QSet<QString> done = readlayout(record);
    // The size before the walk tells at the end whether the record needs writing at all.
    const qsizetype before = done.size();
    // Hidden files and all subfolders are included; `rel` is relative to `from`, such as
    // "Puzzles/x.dat".
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = source.relativeFilePath(file);
        if (done.contains(rel)) continue; // laid out once: a file the player deleted stays deleted
        if (rel.startsWith(QLatin1String("translations/"))) continue; // read where installed, never copied
        const QString target = QDir(to).filePath(rel);
        // A file already there, or a symlink even when it points nowhere, is recorded as laid out
        // and never overwritten.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            done.insert(rel);
            continue;
        }
        // A failure skips only this file; the walk goes on, and `error` keeps the message of the
        // last failure.
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
            if (error) *error = "cannot make the folder " + QFileInfo(target).absolutePath();
            ok = false;
            continue;
        }
        // A failed copy stays out of the record, so the next layout tries it again.
        if (copyfile(file, target, error))
            done.insert(rel);
        else
            ok = false;
    }
    // The record is written only when new paths were added to it.
    if (done.size() != before && !writelayout(record, done)) {
        if (error) *error = "cannot write " + record;
        ok = false;
    }
    return ok;
}

} // namespace tessels
