// SPDX-License-Identifier: GPL-3.0-or-later
// A recording Shell for core tests: every request is logged as a line of text,
// questions take scripted answers, and the tick count is set by the test.
#pragma once

#include "engine/engine.h"
#include "engine/model.h"
#include "engine/shell.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace tessels {

// The log's names for menu bars and for the commands the core posts, so that an entry
// reads "menu Playing" or "command Challenge"; other commands keep their numbers.
inline std::string menuname(MenuBar m) {
    static const char* const names[] = {"General", "Playing", "Editing", "Challenge"};
    return names[int(m)];
}
inline std::string commandname(Command c) {
    switch (c) {
    case Command::Challenge: return "Challenge";
    case Command::EndChallenge: return "EndChallenge";
    case Command::NewGame: return "NewGame";
    case Command::Restart: return "Restart";
    default: return std::to_string(int(c));
    }
}

class FakeShell : public Shell {
public:
    uint32_t tick = 0;               // what now() returns
    std::deque<Answer> answers;      // scripted answers to ask(); default: Yes / OK
    std::deque<std::string> names;   // scripted answers to askName(); default: the last name
    std::vector<std::string> log;    // every request, in order
    std::vector<Congratulations> congrats;
    std::vector<Completion> completions;
    std::string clocktext;
    int cancelAfterPolls = -1;       // a job is stopped after this many polls (0: before it starts)
    int polls = 0;                   // polls of the stop flag by the jobs run, in all
    Game* game = nullptr;            // the game this shell serves, for tests that need it
    int statechanges = 0; // stateChanged notices

    bool saw(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    int count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }

    uint32_t now() override { return tick; }
    // The notices, logged as the calls they stand for (the status bar is not logged).
    void changed(Changes what) override {
        if (what & CHANGE_GRID) repaintGrid();
        if (what & CHANGE_CLUES) repaintClueDisplays();
        if (what & CHANGE_COMMANDS) stateChanged();
        if (what & CHANGE_GRIDSIZE) gridSizeChanged();
        if (what & CHANGE_CLOCKTIME) setClockText();
        if (what & CHANGE_CLOCK) repaintClock();
        if (what & CHANGE_CLOCKRUN) runClockTimer(game && game->clockrunning);
        if (what & CHANGE_POSITION) repaintStatusPosition();
        if (game && (what & CHANGE_MENUS)) installMenu(game->view.menubar);
        if (game && (what & CHANGE_TOOLBAR)) showToolbar(game->view.toolbar);
        if (game && (what & CHANGE_CHALLENGEBAR)) setChallengeToolbar(game->view.challengebar);
    }
    void openWindow(Window w) override {
        if (w == Window::Game) createGameWindows();
        if (w == Window::Intro) createIntro();
        if (w == Window::Clock) createClock();
        if (w == Window::BestTimes) showBestTimes();
    }
    void closeWindow(Window w) override {
        if (w == Window::Game) destroyGameWindows();
        if (w == Window::Intro) destroyIntro();
        if (w == Window::Clock) destroyClock();
        if (w == Window::Message) destroyMessage();
    }
    void runClockTimer(bool run) {
        if (run) startClockTimer();
        else stopClockTimer();
    }
    void save(Record r) override {
        if (r == Record::Settings) saveSettings();
        if (r == Record::Hiscores) saveHiscores();
        if (r == Record::BestTimes) saveBestTimes();
        if (r == Record::PuzzleBestTime) rewritePuzzle(game ? puzzlepath(*game) : std::string());
    }
    void repaintCell(int x, int y) override { log.push_back("repaintCell " + std::to_string(x) + " " + std::to_string(y)); }
    virtual void repaintGrid() { log.push_back("repaintGrid"); }
    void repaintClueStripe(bool column, int index, bool erase) override {
        log.push_back(std::string("stripe ") + (column ? "col " : "row ") + std::to_string(index) + (erase ? " erase" : ""));
    }
    virtual void repaintClueDisplays() { log.push_back("repaintClueDisplays"); }
    virtual void repaintStatusPosition() { log.push_back("statuspos"); }
    void showNote(const std::string& text) override { log.push_back("note " + text); }
    Answer ask(const std::string& text, const std::string& caption, Buttons b) override {
        log.push_back("ask " + caption + ": " + text);
        if (!answers.empty()) {
            Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return b == Buttons::YesNo ? Answer::Yes : b == Buttons::SaveDiscardCancel ? Answer::Discard : Answer::OK;
    }
    void openMessage(const std::string& text, const std::string& caption, MsgFont, bool) override {
        log.push_back("message " + caption + ": " + text);
    }
    virtual void destroyMessage() { log.push_back("destroyMessage"); }
    void setMainEnabled(bool e) override { log.push_back(e ? "mainEnabled" : "mainDisabled"); }
    virtual void createClock() { log.push_back("createClock"); }
    virtual void destroyClock() { log.push_back("destroyClock"); }
    void showClock(bool s) override { log.push_back(s ? "showClock" : "hideClock"); }
    // The time the clock window would take from the game.
    virtual void setClockText() {
        clocktext = game ? tessels::clocktext(*game) : std::string();
        log.push_back("clock " + clocktext);
    }
    virtual void repaintClock() { log.push_back("repaintClock"); }
    virtual void startClockTimer() { log.push_back("startClockTimer"); }
    virtual void stopClockTimer() { log.push_back("stopClockTimer"); }
    virtual void installMenu(MenuBar m) { log.push_back("menu " + menuname(m)); }
    virtual void stateChanged() {
        statechanges++;
        log.push_back("stateChanged");
    }
    virtual void showToolbar(bool s) { log.push_back(s ? "showToolbar" : "hideToolbar"); }
    virtual void setChallengeToolbar(bool c) { log.push_back(c ? "challengeToolbar" : "normalToolbar"); }
    virtual void destroyGameWindows() { log.push_back("destroyGameWindows"); }
    virtual void createGameWindows() { log.push_back("createGameWindows"); }
    virtual void destroyIntro() { log.push_back("destroyIntro"); }
    virtual void createIntro() { log.push_back("createIntro"); }
    virtual void gridSizeChanged() { log.push_back("gridSizeChanged"); }
    std::string askName(const std::string& last) override {
        log.push_back("askName");
        if (names.empty()) return last;
        std::string n = names.front();
        names.pop_front();
        return n;
    }
    void showCongratulations(const Congratulations& c) override {
        congrats.push_back(c);
        log.push_back("congratulations");
    }
    void showCompletion(const Completion& c) override {
        completions.push_back(c);
        log.push_back("completion " + c.heading);
    }
    virtual void showBestTimes() { log.push_back("showBestTimes"); }
    void postCommand(Command c) override { log.push_back("command " + commandname(c)); }
    virtual void saveSettings() { log.push_back("saveSettings"); }
    virtual void saveHiscores() { log.push_back("saveHiscores"); }
    virtual void saveBestTimes() { log.push_back("saveBestTimes"); }
    virtual void rewritePuzzle(const std::string& p) { log.push_back("rewritePuzzle " + p); }
    // Runs the job at once on this thread, logging its dialog and every percentage it
    // reports, and plays the player's Cancel at the poll cancelAfterPolls counts to.
    void runJob(const std::string& t, JobControl& ctl, const std::function<void()>& job) override {
        log.push_back("progressOpen " + t);
        if (cancelAfterPolls == 0) ctl.stop = true;
        ctl.onpoll = [this, &ctl] {
            polls++;
            if (cancelAfterPolls >= 0 && polls > cancelAfterPolls) ctl.stop = true;
        };
        ctl.onreport = [this](int p) { log.push_back("progress " + std::to_string(p)); };
        job();
        ctl.onpoll = nullptr;
        ctl.onreport = nullptr;
        log.push_back("progressClose");
    }
};

} // namespace tessels
