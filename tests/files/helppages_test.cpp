// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages in data/rodevadi.ziv: every link and picture resolves, every page is reachable
// from index.htm and shows a picture that scripts/helpshots.sh retakes, and every dialog of the
// program (by its window title) has a page whose heading names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
// TESSELS_SOURCE_DIR is taken as the source tree's root. The help pages, the screenshot script and
// the dialog sources are all found relative to it.
const fs::path source = TESSELS_SOURCE_DIR;
const fs::path helpdir = source / "data" / "rodevadi.ziv";

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every first group of `re` in `text`.
std::vector<std::string> matches(const std::string& text, const std::regex& re) {
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

// Maps each .htm file name, without its folder, to its text. Only files directly in helpdir are
// read, not subfolders.
std::map<std::string, std::string> pages() {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(helpdir))
        if (e.path().extension() == ".htm") out[e.path().filename().string()] = slurp(e.path());
    return out;
}

// Each pattern takes a double-quoted value only, so single-quoted or unquoted attributes are not
// seen. HEADING matches only h1 or h2 text that has no tag inside it.
const std::regex HREF(R"re(<a\s[^>]*href="([^"]*)")re", std::regex::icase);
const std::regex IMG(R"re(<img\s[^>]*src="([^"]*)")re", std::regex::icase);
const std::regex STYLESHEET(R"re(<link\s[^>]*rel="stylesheet"[^>]*href="([^"]*)")re", std::regex::icase);
const std::regex INLINESTYLE(R"re(<style[\s>])re", std::regex::icase);
const std::regex HEADING(R"re(<h[12][^>]*>([^<]*)</h[12]>)re", std::regex::icase);

TEST(HelpPages, LinksAndPicturesResolveAndEveryPageIsReachable) {
    const auto all = pages();
    ASSERT_TRUE(all.count("index.htm"));
    ASSERT_TRUE(all.count("whatisatessel.htm"));
    std::set<std::string> reached = {"index.htm"}, images;
    std::vector<std::string> todo = {"index.htm"};
    // This is a depth-first walk from index.htm over local links. Targets starting with "http" or
    // "mailto:" are skipped. Cutting at '#' makes "page.htm#x" count as page.htm, while a bare
    // "#x" becomes empty and is skipped.
    while (!todo.empty()) {
        const std::string page = todo.back();
        todo.pop_back();
        for (std::string link : matches(all.at(page), HREF)) {
            if (link.rfind("http", 0) == 0 || link.rfind("mailto:", 0) == 0) continue;
            link = link.substr(0, link.find('#'));
            if (link.empty()) continue;
            ASSERT_TRUE(all.count(link)) << page << " links to " << link;
            // insert reports false for a page already reached, so each page is queued once and
            // link cycles end.
            if (reached.insert(link).second) todo.push_back(link);
        }
    }
    for (const auto& [name, text] : all) {
        EXPECT_TRUE(reached.count(name)) << name << " cannot be reached from index.htm";
        const auto pictures = matches(text, IMG);
        EXPECT_FALSE(pictures.empty()) << name << " shows no picture";
        for (const std::string& src : pictures) {
            // Picture paths are taken relative to helpdir, so they must not point into other
            // folders.
            EXPECT_TRUE(fs::is_regular_file(helpdir / src)) << name << " shows " << src;
            images.insert(src);
        }
    }
    // Every picture in the folder is shown and is retaken by the screenshot script.
    const std::string script = slurp(source / "scripts" / "helpshots.sh");
    // Each .png must be shown on some page. The script must hold a line beginning "shot <stem> ",
    // for example "shot menu " for menu.png. The leading newline means the line cannot be the
    // script's first.
    for (const auto& e : fs::directory_iterator(helpdir)) {
        if (e.path().extension() != ".png") continue;
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(images.count(name)) << name << " is on no page";
        EXPECT_NE(script.find("\nshot " + e.path().stem().string() + " "), std::string::npos)
            << name << " is not taken by scripts/helpshots.sh";
    }
}

// Each page must link exactly one stylesheet that exists and have no style element. The set then
// proves that every page names the same sheet.
TEST(HelpPages, EveryPageTakesTheOneSharedStylesheet) {
    std::set<std::string> sheets;
    for (const auto& [name, text] : pages()) {
        SCOPED_TRACE(name);
        const auto linked = matches(text, STYLESHEET);
        ASSERT_EQ(linked.size(), 1u);
        EXPECT_TRUE(fs::is_regular_file(helpdir / linked[0])) << linked[0];
        EXPECT_FALSE(std::regex_search(text, INLINESTYLE)) << "a page keeps rules of its own";
        sheets.insert(linked[0]);
    }
    EXPECT_EQ(sheets.size(), 1u);
}

TEST(HelpPages, EveryDialogHasAPage) {
    std::set<std::string> headings;
    // All h1 and h2 texts of all pages go into one set, so a dialog's heading may sit on any page.
    for (const auto& [name, text] : pages())
        for (const std::string& h : matches(text, HEADING)) headings.insert(h);
    // The title as written, translated (tr or translate) or not.
    const std::regex TITLE(R"re(setWindowTitle\((?:tr\(|QCoreApplication::translate\("[^"]*", )?"([^"]+)"\))re");
    int dialogs = 0;
    // Only .cpp files directly in these two folders are searched, and every setWindowTitle literal
    // there must equal some heading.
    for (const fs::path& dir : {source / "src" / "ui" / "dialogs", source / "src" / "print"}) {
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().extension() != ".cpp") continue;
            for (const std::string& title : matches(slurp(e.path()), TITLE)) {
                EXPECT_TRUE(headings.count(title)) << "no help heading names the dialog \"" << title << "\" of "
                                                   << e.path().filename();
                dialogs++;
            }
        }
    }
    // The lower bound fails the test if the TITLE pattern stops matching, which would otherwise
    // pass with no titles checked.
    EXPECT_GE(dialogs, 15);
}

} // namespace
