// SPDX-License-Identifier: GPL-3.0-or-later
// The row of buttons the dialogs end with: OK and Cancel read alike everywhere, OK on the
// left is the default, the pair sits in the middle of the dialog, Enter takes OK and
// Escape takes Cancel. Also the game text conversions the windows share.
#include "dialogs_support.h"

#include "ui/dialogs/common.h"
#include "ui/dialogs/infodialog.h"
#include "ui/dialogs/namedialog.h"
#include "ui/dialogs/newgamedialog.h"
#include "ui/dialogs/optionsdialog.h"
#include "ui/dialogs/randomdialog.h"
#include "ui/text.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include <functional>
#include <memory>

namespace tessels {
namespace {

struct RowCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QtShell&)> make;
    bool hascancel;
    bool enteraccepts; // Enter can be tried without starting a game
};

const std::vector<RowCase>& rowcases() {
    static const std::vector<RowCase> cases = {
        {"Options", [](QtShell& s) { return std::make_unique<OptionsDialog>(s, nullptr); }, true, true},
        {"Random", [](QtShell& s) { return std::make_unique<RandomDialog>(s, nullptr); }, true, false},
        {"New game", [](QtShell& s) { return std::make_unique<NewGameDialog>(s, nullptr); }, true, false},
        {"Information, editable", [](QtShell& s) { return std::make_unique<InfoDialog>(s, true, nullptr); }, true, true},
        {"Information, read-only", [](QtShell& s) { return std::make_unique<InfoDialog>(s, false, nullptr); }, false, false},
        {"Name", [](QtShell&) { return std::make_unique<NameDialog>("Someone", nullptr); }, false, true},
    };
    return cases;
}

// Shows `d` and lets it lay itself out.
void showlaidout(QDialog& d) {
    d.show();
    QTest::qWait(1);
    QApplication::processEvents();
}

TEST(ButtonRow, OkIsTheDefaultOnTheLeftAndThePairIsCentred) {
    for (const RowCase& c : rowcases()) {
        SCOPED_TRACE(c.name);
        DialogWorld w;
        auto d = c.make(*w.shell);
        showlaidout(*d);
        QPushButton* ok = buttonof(d.get(), "OK");
        QPushButton* cancel = buttonof(d.get(), "Cancel");
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        ASSERT_EQ(cancel != nullptr, c.hascancel);
        const QRect first = ok->geometry();
        const QRect last = cancel ? cancel->geometry() : first;
        if (cancel) {
            EXPECT_FALSE(cancel->isDefault());
            EXPECT_EQ(cancel->y(), ok->y());
            EXPECT_LT(first.right(), last.left());
        }
        // As much room on the left of the row as on its right.
        EXPECT_NEAR(first.left(), d->width() - 1 - last.right(), 1);
    }
}

TEST(ButtonRow, EscapeCancels) {
    for (const RowCase& c : rowcases()) {
        SCOPED_TRACE(c.name);
        DialogWorld w;
        auto d = c.make(*w.shell);
        showlaidout(*d);
        d->setResult(-1);
        QTest::keyClick(d.get(), Qt::Key_Escape);
        // The name is always asked for: Escape takes it as it is.
        EXPECT_EQ(d->result(), std::string(c.name) == "Name" ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_FALSE(d->isVisible());
    }
}

TEST(ButtonRow, EnterTakesOk) {
    for (const RowCase& c : rowcases()) {
        if (!c.enteraccepts) continue;
        SCOPED_TRACE(c.name);
        DialogWorld w;
        auto d = c.make(*w.shell);
        showlaidout(*d);
        d->setResult(-1);
        QWidget* target = d->focusWidget() ? d->focusWidget() : d.get();
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_FALSE(d->isVisible());
    }
}

TEST(ButtonRow, CancelClickedChangesNothingInTheOptions) {
    DialogWorld w;
    const bool before = w.g->settings.highlight;
    OptionsDialog d(*w.shell, nullptr);
    showlaidout(d);
    for (QCheckBox* box : d.findChildren<QCheckBox*>())
        if (box->text().remove('&') == "Highlight clues") box->click();
    QTest::mouseClick(buttonof(&d, "Cancel"), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(w.g->settings.highlight, before);
}

TEST(GameText, CutsAtTheLimitsWithoutSplittingACharacter) {
    struct Case {
        const char* what;
        QString text;
        int chars, bytes;
        std::string want;
    };
    const Case cases[] = {
        {"fits", "Anna", 31, 31, "Anna"},
        {"too many characters", "Annabelle", 4, 31, "Anna"},
        {"too many bytes", "Annabelle", 31, 3, "Ann"},
        {"a two-byte letter that fits", QString::fromUtf8("Jörg"), 31, 3, "J\xc3\xb6"},
        {"a two-byte letter that would be split", QString::fromUtf8("Jörg"), 31, 2, "J"},
        {"nothing fits", QString::fromUtf8("ö"), 31, 1, ""},
        {"empty", "", 31, 31, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gametext(c.text, c.chars, c.bytes), c.want);
    }
}

TEST(GameText, RoundTripsThroughTheCoreUnchanged) {
    for (const char* s : {"", "plain", "Grüße, Jürgen", "tab\tand\nnewline"}) {
        SCOPED_TRACE(s);
        const QString q = QString::fromUtf8(s);
        EXPECT_EQ(localtext(q), std::string(s));
        EXPECT_EQ(qtext(localtext(q)), q);
        Text<32> t;
        t.set(s);
        EXPECT_EQ(qtext(t), q);
        EXPECT_EQ(qtext(t.c_str()), q);
    }
    // A path goes to the core byte for byte.
    EXPECT_EQ(localpath(QString::fromUtf8("/tmp/Rätsel.tsl")), std::string("/tmp/R\xc3\xa4tsel.tsl"));
}

} // namespace
} // namespace tessels
