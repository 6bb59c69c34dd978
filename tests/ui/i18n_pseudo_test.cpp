// SPDX-License-Identifier: GPL-3.0-or-later
// The interface under a pseudo-translation made from translations/tessels_de.ts at test
// time: every source text of the catalogue comes out bracketed and 40 % longer. Every
// window is opened offscreen; a text that is cut off, or that comes out unbracketed
// (it does not go through the translation, or the catalogue lacks it), fails.
#include "dialogs_support.h"
#include "shell_support.h"

#include "engine/engine.h"
#include "ui/dialogs/printdialog.h"
#include "ui/commands.h"
#include "ui/dialogs.h"
#include "ui/dialogs/challengedialog.h"
#include "ui/dialogs/coloursdialog.h"
#include "ui/dialogs/completiondialog.h"
#include "ui/dialogs/congratsdialog.h"
#include "ui/dialogs/imagedialog.h"
#include "ui/dialogs/infodialog.h"
#include "ui/dialogs/namedialog.h"
#include "ui/dialogs/optionsdialog.h"
#include "ui/mainwindow.h"
#include "ui/toolbar.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <string>
#include <vector>

namespace tessels {
namespace {

QString tsfile() { return QStringLiteral(TESSELS_SOURCE_DIR "/translations/tessels_de.ts"); }

// "[" + text + padding + "]": 40 % longer, rounded up.
QString pseudo(const QString& text) { return "[" + text + QString((text.size() * 2 + 4) / 5, QChar('~')) + "]"; }

// Answers every (context, source) of a .ts catalogue with its pseudo-translation and
// nothing else, so a text missing from the catalogue stays as it is.
class PseudoTranslator : public QTranslator {
public:
    explicit PseudoTranslator(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return;
        QXmlStreamReader xml(&f);
        QString context;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement()) continue;
            if (xml.name() == QLatin1String("name")) context = xml.readElementText();
            else if (xml.name() == QLatin1String("source")) texts.insert(key(context, xml.readElementText()), QString());
        }
        for (auto it = texts.begin(); it != texts.end(); ++it) it.value() = pseudo(it.key().section(QChar(31), 1));
    }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return texts.value(key(QString::fromUtf8(context), QString::fromUtf8(source)));
    }
    bool isEmpty() const override { return texts.isEmpty(); }
    qsizetype size() const { return texts.size(); }

private:
    static QString key(const QString& context, const QString& source) { return context + QChar(31) + source; }
    QHash<QString, QString> texts;
};

// Installs the pseudo-translation for the life of a test.
struct Pseudo {
    PseudoTranslator translator{tsfile()};
    Pseudo() { QCoreApplication::installTranslator(&translator); }
    ~Pseudo() { QCoreApplication::removeTranslator(&translator); }
};

// True for a text the check leaves alone: no letters (numbers, sizes, times) or a text
// that comes from the game's data (puzzle and stage names), which is never translated.
bool exempt(const QString& text, const QStringList& data) {
    QString words = text;
    words.remove(QRegularExpression("\\d+ x \\d+")); // a grid size
    if (words == "x") return true;                      // the sign between two size boxes
    if (std::none_of(words.begin(), words.end(), [](QChar c) { return c.isLetter(); })) return true;
    return data.contains(text);
}

// The text as it reads: mnemonics taken out, a shortcut behind a tab cut off.
QString readable(QString text) {
    text = text.section('\t', 0, 0);
    text.replace("&&", QString(QChar(1)));
    text.remove('&');
    text.replace(QChar(1), '&');
    return text.trimmed();
}

// Records `where: text` when a text that should be translated is not bracketed.
void checktranslated(const QString& where, const QString& raw, const QStringList& data, std::vector<std::string>& bad) {
    const QString text = readable(raw);
    if (text.isEmpty() || exempt(text, data)) return;
    if (!text.startsWith('[') || !text.endsWith(']'))
        bad.push_back(QString("%1: untranslated \"%2\"").arg(where, text).toStdString());
}

// A width of 0 or a height of 0 in `need` is not checked.
void checkfits(const QString& where, const QString& text, QSize need, QSize have, std::vector<std::string>& bad) {
    if (need.width() > have.width() || need.height() > have.height())
        bad.push_back(QString("%1: \"%2\" needs %3 x %4, has %5 x %6")
                          .arg(where, readable(text))
                          .arg(need.width())
                          .arg(need.height())
                          .arg(have.width())
                          .arg(have.height())
                          .toStdString());
}

// Every visible label, button, group box and combo box of `top`, and its title.
std::vector<std::string> inspect(QWidget* top, const QStringList& data = {}) {
    std::vector<std::string> bad;
    const QString name = top->metaObject()->className();
    checktranslated(name + " title", top->windowTitle(), data, bad);
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || w->window() != top) continue;
        const QString where = name + " " + w->metaObject()->className();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            checktranslated(where, l->text(), data, bad);
            if (l->wordWrap())
                checkfits(where, l->text(), QSize(0, l->heightForWidth(l->width())), l->size(), bad);
            else
                checkfits(where, l->text(), QSize(l->sizeHint().width(), 0), l->size(), bad);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty() || !b->icon().isNull()) continue; // icon buttons have tooltips
            // Qt's standard buttons (OK, Yes, No) come with Qt's own translation.
            auto* box = qobject_cast<QDialogButtonBox*>(b->parentWidget());
            const bool standard = box && box->standardButton(b) != QDialogButtonBox::NoButton;
            if (!standard) checktranslated(where, b->text(), data, bad);
            // A push button's hint has a least width whatever its text: measure the text
            // and the button's frame.
            const int need = qobject_cast<QPushButton*>(b)
                                 ? b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() +
                                       2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) + 4
                                 : b->sizeHint().width();
            checkfits(where, b->text(), QSize(need, 0), b->size(), bad);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            checktranslated(where, g->title(), data, bad);
            checkfits(where, g->title(), QSize(g->minimumSizeHint().width(), 0), g->size(), bad);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); i++) checktranslated(where + " item", c->itemText(i), data, bad);
            checkfits(where, c->currentText(), QSize(c->sizeHint().width(), 0), c->size(), bad);
        }
    }
    return bad;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

// Opens a modal window with `open`, inspects it once it shows, then closes it.
std::vector<std::string> inspectmodal(const std::function<void()>& open, const QStringList& data = {}) {
    std::vector<std::string> bad;
    bool seen = false;
    whenmodal([&](QWidget* m) {
        seen = true;
        QTest::qWait(1);
        bad = inspect(m, data);
        m->close();
    });
    open();
    if (!seen) bad.push_back("no window came up");
    return bad;
}

// The texts of the game's data a window may show: stage names, puzzle names, player names.
QStringList datatexts(const Game& g) {
    QStringList data{"Small", "Player", "Anonymous", "None"};
    for (int s = 0; s < 16; s++) data << QString::fromLocal8Bit(g.records.rlevel[s].name.c_str()) << QString::fromLocal8Bit(g.records.plevel[s].name.c_str());
    return data;
}

TEST(PseudoTranslation, CatalogueHoldsTheTexts) {
    PseudoTranslator t(tsfile());
    // The catalogue is made by lupdate from the sources: it must hold the interface's texts.
    EXPECT_GT(t.size(), 300);
    EXPECT_EQ(t.translate("Command", "E&xit", nullptr, -1), pseudo("E&xit"));
    EXPECT_EQ(t.translate("Command", "no such text", nullptr, -1), QString());
}

// A check that passes an untranslated or cut text would be worth nothing: it must catch both.
TEST(PseudoTranslation, CheckCatchesUntranslatedAndCutTexts) {
    Pseudo on;
    QWidget top;
    top.setWindowTitle(QCoreApplication::translate("Command", "Version Information"));
    auto* plain = new QLabel("Plain English", &top);
    plain->setGeometry(0, 0, 300, 30);
    auto* cut = new QLabel(QCoreApplication::translate("Command", "Version Information"), &top);
    cut->setGeometry(0, 40, 20, 30);
    top.show();
    const std::vector<std::string> bad = inspect(&top);
    ASSERT_EQ(bad.size(), 2u) << joined(bad);
    EXPECT_NE(bad[0].find("untranslated \"Plain English\""), std::string::npos) << bad[0];
    EXPECT_NE(bad[1].find("needs"), std::string::npos) << bad[1];
}

TEST(PseudoTranslation, MenusOfEveryBar) {
    Pseudo on;
    ShellWorld world;
    std::vector<std::string> bad;
    for (MenuBar m : {MenuBar::General, MenuBar::Playing, MenuBar::Editing, MenuBar::Challenge}) {
        world.g->view.menubar = m;
        world.shell->changed(CHANGE_MENUS);
        for (QAction* top : world.w->menuBar()->actions()) {
            checktranslated("menu bar", top->text(), {}, bad);
            if (!top->menu()) continue;
            for (QAction* a : top->menu()->actions()) {
                if (a->isSeparator()) continue;
                checktranslated("menu " + readable(top->text()), a->text(), {}, bad);
                if (a->menu())
                    for (QAction* s : a->menu()->actions())
                        if (!s->isSeparator()) checktranslated("submenu", s->text(), {}, bad);
            }
        }
    }
    checktranslated("main window title", world.w->windowTitle(), {}, bad);
    EXPECT_TRUE(bad.empty()) << joined(bad);
}

TEST(PseudoTranslation, ToolbarInPlayInAChallengeAndInTheEditor) {
    Pseudo on;
    ShellWorld world;
    world.startpuzzle({"#.", ".#"});
    std::vector<std::string> bad = inspect(world.w.get());
    world.w->toolbar()->setchallenge(true);
    for (const std::string& b : inspect(world.w.get())) bad.push_back("challenge: " + b);
    world.w->toolbar()->setchallenge(false);
    world.editor();
    for (const std::string& b : inspect(world.w.get())) bad.push_back("editor: " + b);
    for (Command c : {Command::Open, Command::Save, Command::Undo, Command::Redo})
        if (QAbstractButton* b = world.w->toolbar()->button(c)) checktranslated("toolbar tip", b->toolTip(), {}, bad);
    EXPECT_TRUE(bad.empty()) << joined(bad);
}

TEST(PseudoTranslation, EveryDialog) {
    Pseudo on;
    struct Case {
        const char* name;
        std::function<void(ShellWorld&)> open;
        QStringList data; // texts of the game's data the dialog shows
    };
    const Case cases[] = {
        {"new game", [](ShellWorld& w) { runNewGameDialog(w.w.get(), *w.shell); }, {}},
        {"random", [](ShellWorld& w) { runRandomDialog(w.w.get(), *w.shell); }, {}},
        {"image", [](ShellWorld& w) { runImageDialog(w.w.get(), *w.shell); }, {}},
        {"library", [](ShellWorld& w) { runLibraryDialog(w.w.get(), *w.shell); }, {"heart"}},
        {"minegram picture", [](ShellWorld& w) { runLibraryDialog(w.w.get(), *w.shell, true); }, {"heart"}},
        {"challenge", [](ShellWorld& w) { runChallengeDialog(w.w.get(), *w.shell); }, {}},
        {"random stage", [](ShellWorld& w) { ChallengeInfoDialog(*w.shell, false, w.w.get()).exec(); }, {"STAR TIER"}},
        {"minegram", [](ShellWorld& w) { runMinegramDialog(w.w.get(), *w.shell); }, {}},
        {"best times", [](ShellWorld& w) { runBestTimesDialog(w.w.get(), *w.shell); }, {"Anonymous"}},
        {"high scores", [](ShellWorld& w) { runHiscoreDialog(w.w.get(), *w.shell); }, {}},
        {"options", [](ShellWorld& w) { runOptionsDialog(w.w.get(), *w.shell); }, {}},
        {"colours", [](ShellWorld& w) { runColoursDialog(w.w.get(), *w.shell); }, {}},
        {"puzzle info", [](ShellWorld& w) {
             w.startpuzzle({"#.", ".#"});
             runInfoDialog(w.w.get(), *w.shell, false);
         }, {"Small"}},
        {"random info", [](ShellWorld& w) {
             w.startpuzzle({"#.", ".#"}, PLAY_RANDOM);
             runInfoDialog(w.w.get(), *w.shell, false);
         }, {}},
        {"edit info", [](ShellWorld& w) {
             w.editor();
             runInfoDialog(w.w.get(), *w.shell, true);
         }, {}},
        {"print", [](ShellWorld& w) {
             w.startpuzzle({"#.", ".#"});
             runPrintDialog(w.w.get(), *w.shell);
         }, {}},
        {"name", [](ShellWorld& w) { NameDialog("Player", w.w.get()).exec(); }, {"Player"}},
        {"version", [](ShellWorld& w) { docommand(*w.w, Command::Version); }, {}},
        // Texts the core builds: a question, a congratulation, a track completion.
        {"restart question", [](ShellWorld& w) {
             w.startpuzzle({"#.", ".#"});
             restart(*w.g);
         }, {}},
        {"congratulations", [](ShellWorld& w) {
             w.startpuzzle({"#.", ".#"});
             for (int x = 0; x < w.g->xblocks; x++) // every cell decided, as the solution has it
                 for (int y = 0; y < w.g->yblocks; y++)
                     w.g->block[x][y] = w.g->realblock[x][y] == CELL_BLACK ? CELL_BLACK : CELL_MARKED;
             checkpattern(*w.g);
         }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellWorld world;
        world.g->info.name = "Small";
        const std::vector<std::string> bad = inspectmodal([&] { c.open(world); }, c.data + datatexts(*world.g));
        EXPECT_TRUE(bad.empty()) << c.name << joined(bad);
    }
}

} // namespace
} // namespace tessels
