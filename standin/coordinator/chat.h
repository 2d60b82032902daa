#pragma once

#include <deque>

#include "standin/coordinator/roster.h"

namespace hb::standin {

/// The lounge's one public channel. It opens with a line from each scripted player.
class Chat {
public:
    explicit Chat(Roster& roster);

    /// Sends the recent lines, and every new one from then on.
    void Subscribe(Player& player);
    /// The sender gets the line back like everyone else. A scripted player who is named in it answers.
    void Say(const Player& sender, const std::string& text);

private:
    struct Line {
        Frame ToFrame() const;

        int32_t id;
        int64_t sentMs;
        int32_t refId;
        std::string name;
        uint8_t tankId;
        uint32_t skin;
        std::string text;
    };

    void Post(const Player& sender, const std::string& text);

    Roster& roster;
    std::deque<Line> history;
    int32_t lastId = 0;
};

}  // namespace hb::standin
