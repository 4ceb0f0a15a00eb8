/*
 * Turns the command-line words into SolveOptions in one left-to-right pass, or into the text of
 * the first refusal. Flags that take a value consume the next word, and a later flag of the same
 * kind overrides an earlier one. After the pass, exactly one of a hand and a range must have been
 * given.
 */
#include "solvetool/options.h"

#include <charconv>
#include <limits>
#include <optional>

namespace {

// A whole decimal number and nothing else, within the given bounds.
std::optional<std::int64_t> ParseNumber(const std::string &text, std::int64_t low,
                                        std::int64_t high) {
    std::int64_t value = 0;
    const char *end = text.data() + text.size();
    // from_chars accepts a leading minus but no plus or spaces; an out-of-range number sets error,
    // and trailing text leaves stop short of end.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

constexpr std::int64_t HandLow = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t HandHigh = std::numeric_limits<std::int32_t>::max();

std::optional<std::string> ParseRange(const std::string &text, SolveOptions &options) {
    // Searching from index 1 lets the first bound carry a sign: "-5--3" splits at index 2 into -5
    // and -3, while "3--5" splits at 1 into 3 and -5 and then fails A not above B.
    const auto dash = text.find('-', 1); // a first bound may be negative
    if (dash == std::string::npos)
        return "malformed range '" + text + "': expected A-B";
    const auto first = ParseNumber(text.substr(0, dash), HandLow, HandHigh);
    const auto last = ParseNumber(text.substr(dash + 1), HandLow, HandHigh);
    if (!first || !last || *first > *last)
        return "malformed range '" + text + "': expected A-B, 32-bit hands, A not above B";
    options.range = true;
    options.first = *first;
    options.last = *last;
    return std::nullopt;
}

} // namespace

std::variant<SolveOptions, std::string> ParseSolveOptions(const std::vector<std::string> &args) {
    SolveOptions options;
    bool haveHand = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--aces-up" || arg == "--aces-off") {
            options.acesUp = arg == "--aces-up";
        } else if (arg == "--no-automove" || arg == "--automove") {
            options.autoMove = arg == "--automove";
        } else if (arg == "--shuffles" || arg == "--draws") {
            const auto n = hasValue ? ParseNumber(args[++i], 0, 1000) : std::nullopt;
            if (!n)
                return arg + " needs a count from 0 to 1000";
            (arg == "--shuffles" ? options.shuffles : options.draws) = static_cast<int>(*n);
        } else if (arg == "--budget") {
            const auto n = hasValue
                               ? ParseNumber(args[++i], 1, std::numeric_limits<std::int64_t>::max())
                               : std::nullopt;
            if (!n)
                return "--budget needs a positive number of positions";
            options.budget = static_cast<std::uint64_t>(*n);
        } else if (arg == "--range") {
            if (!hasValue)
                return "--range needs A-B";
            if (auto error = ParseRange(args[++i], options))
                return *error;
        } else if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
            return "unknown option '" + arg + "'";
        } else {
            const auto hand = ParseNumber(arg, HandLow, HandHigh);
            if (!hand)
                return "'" + arg + "' is not a hand number (a 32-bit whole number)";
            if (haveHand)
                return "only one hand may be given";
            haveHand = true;
            options.first = options.last = *hand;
        }
    }
    // Equal means both or neither were given. The next check refuses any range touching -2..-1:
    // for -10--2, first -10 <= -1 and last -2 >= -2, so it is refused, while -10--3 passes.
    if (haveHand == options.range)
        return haveHand ? "give a hand or --range, not both" : "no hand given";
    // These two name a new hand and the same hand again, never a deal.
    if (options.first <= -1 && options.last >= -2)
        return "-1 and -2 are not hand numbers";
    return options;
}
