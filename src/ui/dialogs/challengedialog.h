// SPDX-License-Identifier: GPL-3.0-or-later
// The "Challenge Mode" stage chooser (16 Random Challenge and 16 Picture Challenge
// stage buttons, enabled up to each track's progress) and the two "Challenge
// Information" dialogs whose Play starts a stage.
#pragma once

#include <QDialog>

class QFormLayout;
class QLabel;
class QPushButton;

namespace tessels {

class QtShell;

// "Challenge Information" of stage `tlevel` of one track.
class ChallengeInfoDialog : public QDialog {
    Q_OBJECT
public:
    // The Random Challenge form (picture false) or the Picture Challenge form.
    ChallengeInfoDialog(QtShell& shell, bool picture, QWidget* parent);

    QLabel* nameLabel() const { return name; }
    QLabel* sizeLabel() const { return size; }
    QLabel* patternLabel() const { return pattern; } // null in the picture form
    QLabel* blackLabel() const { return black; }     // null in the picture form
    QLabel* timeLabel() const { return time; }
    QLabel* descriptionLabel() const { return description; }
    QPushButton* playButton() const { return play; }
    QPushButton* cancelButton() const { return cancel; }

    // Play: level = tlevel, starts the stage and closes (also when its generation was
    // cancelled; the game on screen then stays as it was).
    void playStage();

private:
    QFormLayout* buildform();
    void showstage(int t);
    QtShell& shell;
    bool picture;
    QLabel* name;
    QLabel* size;
    QLabel* pattern = nullptr;
    QLabel* black = nullptr;
    QLabel* time;
    QLabel* description;
    QPushButton* play;
    QPushButton* cancel;
};

class ChallengeDialog : public QDialog {
    Q_OBJECT
public:
    ChallengeDialog(QtShell& shell, QWidget* parent);

    // Stage button i (0..15) of the Random (picture false) or Picture track.
    QPushButton* stageButton(bool picture, int i) const { return (picture ? pstages : rstages)[i]; }
    QPushButton* cancelButton() const { return cancel; }

    // A stage button: tlevel = i and the track's information dialog; its Play closes this too.
    void chooseStage(bool picture, int i);
    // Cancel or close: leaves Challenge mode when no stage is being played.
    void reject() override;

private:
    QtShell& shell;
    QPushButton* rstages[16];
    QPushButton* pstages[16];
    QPushButton* cancel;
};

} // namespace tessels
