/*
 * Carries out one text command on the game and answers in JSON. Execute wraps the line in Words
 * and gives it to Run, which picks the command by its first word and reads the rest in order.
 * Words throws on whatever it cannot use, and since arguments are read before the call they feed,
 * a bad one stops that call. Execute turns the exception into the answer.
 */
#include "commands.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "scenes.h"
#include "support/test_player.h"

namespace orvik {
namespace {

// The words of a command line. Whatever is missing, malformed or left over throws.
class Words {
public:
    explicit Words(const std::string& line) : rest_(line) {}

    std::string Word() {
        std::string word;
        if (!(rest_ >> word)) throw std::invalid_argument("something is missing");
        return word;
    }

    template <class T>
    T Number() {
        const std::string word = Word();
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so 3.5 fails as an int at the point. from_chars also
        // reads inf and nan as doubles, which the last test refuses.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            throw std::invalid_argument("\"" + word + "\" is not the number wanted here");
        return value;
    }

    // The last words of a command.
    template <class T>
    T Amount() {
        const T value = Number<T>();
        if (value < 0) throw std::invalid_argument("the number may not be negative");
        End();
        return value;
    }
    Vec2 Position() {
        // Braces are evaluated from left to right, so x is read before y; the arguments of a plain
        // call would not promise that.
        const Vec2 at{Number<double>(), Number<double>()};
        End();
        return at;
    }
    // A name may have blanks in it.
    std::string Name() {
        std::string name = Word(), more;
        std::getline(rest_, more);
        // If only blanks or nothing follow the first word, find_last_not_of gives npos, and adding
        // 1 wraps it to 0, so nothing is appended. Trimming \r as well allows for lines that end
        // in CR LF.
        return name + more.substr(0, more.find_last_not_of(" \t\r") + 1);
    }
    void End() {
        if (std::string extra; rest_ >> extra)
            throw std::invalid_argument("\"" + extra + "\" is one word too many");
    }

private:
    std::istringstream rest_;
};

Json Run(Harness& game, Words words) {
    static const std::map<std::string, TouchPhase> kPhases{
        {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
    static const std::map<std::string, LifeCycle> kEvents{{"suspend", LifeCycle::Suspend},
                                                          {"resume", LifeCycle::Resume},
                                                          {"open", LifeCycle::Open},
                                                          {"exit", LifeCycle::Exit}};
    const std::string command = words.Word();
    if (command == "calls" || command == "look") {
        words.End();
        return command == "look" ? Look(game) : Describe(game.TakeCalls());
    }
    if (command == "autoplay") {
        const TestPlayer::Outcome outcome = TestPlayer(game).PlayTo(words.Amount<double>());
        // The status is read after the run, so its scene and step are those the run ended with.
        Json answer = Status(game);
        answer.update({{"distance", static_cast<std::int64_t>(outcome.distance)}, {"alive", outcome.alive}});
        return answer;
    }

    if (command == "step") {
        game.Step(words.Amount<int>());
    } else if (command == "tap") {
        game.QueueTap(words.Position());
    } else if (kPhases.contains(command)) {
        // Position also checks that the line ends, so it must stay last in the braces, which are
        // evaluated in order.
        game.Input({words.Number<int>(), kPhases.at(command), words.Position()});
    } else if (command == "event") {
        const std::string name = words.Name();
        if (!kEvents.contains(name)) throw std::invalid_argument("there is no event named \"" + name + "\"");
        game.app.engine.Send(kEvents.at(name));
    } else if (command == "show") {
        const std::string name = words.Name();
        CheckSceneName(name);
        game.app.engine.ShowScene(name, Effect::Crossfade);
    } else if (command == "shot") {
        game.Shot(words.Name());
    } else {
        throw std::invalid_argument("there is no command named \"" + command + "\"");
    }
    return Status(game);
}

}  // namespace

Json Execute(Harness& game, const std::string& line) {
    try {
        return Run(game, Words(line));
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

}  // namespace orvik
