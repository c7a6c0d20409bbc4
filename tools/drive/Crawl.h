#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace drive {

class Game;

/// What a crawl reached, pressed and met.
struct CrawlReport {
    struct Press {
        std::string screen;
        std::string control;
        /// The screen that the press led to, or why it did nothing.
        std::string outcome;
    };
    struct Unreached {
        std::string layout;
        std::string control;
        /// Empty when nothing known keeps the crawl from it.
        std::string reason;
        /// The other starting state whose crawl reached it, or empty.
        std::string reachedFrom;
    };

    std::vector<std::string> screens;
    std::vector<Press> presses;
    std::vector<std::string> findings;
    /// Findings that the crawl knows of and does not fail on.
    std::vector<std::string> known;
    std::vector<Unreached> unreached;
    int layoutControls = 0;
    int layoutControlsReached = 0;
    /// The controls of the layouts reached, each as its layout and its names there, joined by a colon.
    std::vector<std::string> reached;
    /// Reached here or from one of the other states.
    int layoutControlsReachedByAny = 0;
    /// The other states that the report was read beside; one with no record of its crawl is left out.
    std::vector<std::string> beside;
    /// The states that the crawl pressed the controls of, by the keys that tell them apart.
    std::vector<std::string> states;
    /// When the run writes shots: the files of the shots in its folder's crawl/, one of each screen (the state, the
    /// frontmost screen and the tab it shows) that this crawl reached before any other crawl of the run, as first
    /// reached.
    std::vector<std::string> shots;
    /// For each shot, the press that reached its screen first, as "screen: control", or "the start".
    std::vector<std::string> shotsReachedBy;

    /// The screens, the presses, the controls of the layouts never reached and the findings, with the figures.
    std::string describe() const;
};

/// Presses every control of every screen that the game, as it stands now, leads to, and taps every building of the base
/// and every entry of its menu, breadth first, until no new screen appears. Each press starts from a fresh copy of the
/// game as it is now (a forked process, on the same simulated clock), which replays the presses that led to the screen.
/// After each press it runs until the game is calm and checks what is drawn: the layout, missing content, failed
/// assertions, a crash, and a wait indicator that is still up ten seconds after the press. `jobs` copies run at once.
CrawlReport crawl(Game& game, int jobs);

/// What the crawl from another starting state made of the controls of the layouts, each named as `reached` names it:
/// those it reached, and why it did not reach others.
struct OtherCrawl {
    std::set<std::string> reached;
    std::map<std::string, std::string> reasons;
    /// The states whose controls it pressed, by their keys.
    std::set<std::string> states;
    /// Whether this crawl leaves the states that that one pressed the controls of, but its start, unpressed: it goes
    /// only where a state of its own, such as a shortage, leads.
    bool beyond = false;
};
/// By starting state.
using OtherCrawls = std::map<std::string, OtherCrawl>;
/// As above, and names among the controls that this crawl never reached those that another state's crawl reached.
CrawlReport crawl(Game& game, int jobs, const OtherCrawls& others);

/// The name, without ".png", under which the crawl shoots what shows now: the state, the frontmost screen with the tab
/// it shows, and what tells apart the states of one screen (the building of a bar, the battle's phase), or what the
/// map shows when no screen stands over it.
std::string shotName();

}  // namespace drive
