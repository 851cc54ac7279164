#pragma once

#include <QString>
#include <optional>

namespace an1x::ui {

// What the window knows before a search toward a recording starts, for the
// dialog that asks how far to go: the recording, the note its pitch chose,
// and what each round costs.
struct MatchQuestion {
    QString target;                // the recording's file name
    std::optional<double> pitchHz; // its pitch, where one was heard
    int note = 60;                 // the note nearest it
    int startSounds = 0;           // the sounds the search starts from
    int roundSounds = 0;           // the sounds of each round
    double secondsPerSound = 0.0;  // what the synth needs for one
};

// What the user chose: how many rounds, the distance at which the search
// may stop sooner, and the note the sounds are played on.
struct MatchAnswer {
    int rounds = 10;
    std::optional<double> until;
    int note = 60;
};

// The rounds and distances the dialog offers.
inline constexpr int kFewestMatchRounds = 1;
inline constexpr int kMostMatchRounds = 100;
inline constexpr double kFarthestUntil = 1.0;

// A time as the user reads it: "40 s", "7 min 28 s", "1 h 15 min".
QString TimeText(double seconds);
// What `rounds` rounds cost in time, with the sounds started from before
// them: "10 rounds of 128 sounds, each about 3.5 s: about 1 h 17 min".
QString MatchCost(const MatchQuestion& question, int rounds);

} // namespace an1x::ui
