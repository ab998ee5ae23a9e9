/*
 * Builds the argument lists for SoX and turns the text it prints into checked numbers. An
 * inspection starts with inspectionArgs, and inspectionFromOutputs then puts the three captured
 * answers through parseSoxInteger into a SourceInfo. Its channel and bit counts are the kind of
 * values conversionCommand takes, with a target path such as temporaryFilePath returns. The
 * functions share no state; bad arguments raise std::invalid_argument, unusable SoX answers
 * SoxError.
 */
#include "SoxCommands.h"

#include "CardFacts.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace soxcmd {

namespace {

// Going through u8string makes the path constructor read the bytes as UTF-8; from a plain
// std::string Windows would take them in the ANSI code page.
std::filesystem::path toPath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string fromPath(const std::filesystem::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Widths 16, 24 and 32 are kept; any other, such as 8 or 0, becomes 24 bits.
std::vector<std::string> widthArgs(int bits) {
    if (bits == 16 || bits == 24 || bits == 32) return {"-b", std::to_string(bits)};
    return {"-b24"};
}

} // namespace

double gainDecibels(double volume) {
    return 20.0 * std::log10(volume);
}

std::string gainText(double volume) {
    // Tested before the logarithm, which gives minus infinity for 0 and NaN for a negative volume.
    if (!std::isfinite(volume) || !(volume > 0.0))
        throw std::invalid_argument("volume must be a finite number greater than 0");
    const double gain = gainDecibels(volume);
    // Fixed notation, shortest round trip: SoX gets a plain decimal, never an exponent.
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, gain, std::chars_format::fixed);
    if (ec != std::errc()) throw std::invalid_argument("gain cannot be formatted");
    std::string text(buf, end);
    // A whole gain is formatted without a point: volume 10 gives "20", which becomes "20.0".
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

std::string fileArgument(const std::string& path) {
    if (path.empty()) throw std::invalid_argument("empty file path");
    // has_root_path rather than is_absolute: on Windows "C:kick.wav" has a root name without being
    // absolute, and a "./" in front would change its meaning.
    if (toPath(path).has_root_path()) return path;
    return "./" + path;
}

std::vector<std::string> inspectionArgs(Inspection what, const std::string& source) {
    const char* option = what == Inspection::Samples ? "-s" : what == Inspection::Channels ? "-c" : "-b";
    return {"--i", option, fileArgument(source)};
}

std::int64_t parseSoxInteger(std::string_view output) {
    const std::string_view text = trim(output);
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1); // from_chars takes only '-'
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses an empty answer, an overflow and trailing characters, as in "44.1". The last
    // condition catches "+-5": with the plus removed, from_chars would accept "-5".
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
        (digits.size() != text.size() && digits.front() == '-'))
        throw SoxError("SoX answered \"" + std::string(text) + "\", not a number");
    return value;
}

std::int64_t lengthFromSoxSamples(std::int64_t count) {
    if (count < 0) throw std::invalid_argument("negative sample count");
    return std::int64_t(cardfacts::loadableFrames(std::uint64_t(count)));
}

SourceInfo inspectionFromOutputs(std::string_view samplesOutput, std::string_view channelsOutput,
                                 std::string_view bitsOutput) {
    SourceInfo info;
    info.samples = parseSoxInteger(samplesOutput);
    const std::int64_t channels = parseSoxInteger(channelsOutput);
    const std::int64_t bits = parseSoxInteger(bitsOutput);
    if (info.samples < 0) throw SoxError("SoX reported a negative sample count");
    // The upper bounds also keep the casts to int below lossless. A count of 0 or 6 channels
    // passes here and is turned away by conversionCommand.
    if (channels < 0 || channels > 0xFFFF) throw SoxError("SoX reported an impossible channel count");
    if (bits < 0 || bits > 0xFFFF) throw SoxError("SoX reported an impossible sample width");
    info.channels = int(channels);
    info.bitsPerSample = int(bits);
    info.length = lengthFromSoxSamples(info.samples);
    return info;
}

std::optional<std::vector<std::string>> conversionCommand(const std::string& soxPath,
                                                          const std::string& source, const std::string& temp,
                                                          int channels, int bits, bool split, int loop,
                                                          double volume) {
    if (loop != 1 && loop != 2) throw std::invalid_argument("loop must be 1 or 2");
    if (channels != 1 && channels != 2) return std::nullopt;

    // Order matters to SoX: format options describe the file name that follows them, so those
    // after the source apply to the output, and what follows the output name is the effect chain,
    // run in order.
    std::vector<std::string> cmd{soxPath, "-S", fileArgument(source)};
    // A mono source is spread over both channels; in split mode remix picks the channels itself,
    // and SoX wants the output channel count said.
    if (channels == 1 || split) cmd.push_back("-c2");
    for (auto& a : widthArgs(bits))
        cmd.push_back(std::move(a));
    // Without an encoding SoX keeps the source's: a floating-point source would stay floating point,
    // which the card cannot take. Integer sources are unchanged by it.
    cmd.insert(cmd.end(), {"-e", "signed-integer"});
    cmd.insert(cmd.end(), {"-r44.1k", "-twavpcm", fileArgument(temp), "gain", gainText(volume)});
    // Each remix argument describes one output channel, and "0" is a silent one. A stereo source
    // for loop 2 gives "remix 0 1,2": channel 1 silent, channel 2 a mix of both inputs.
    if (split) {
        const std::string mix = channels == 1 ? "1" : "1,2";
        if (loop == 1)
            cmd.insert(cmd.end(), {"remix", mix, "0"});
        else
            cmd.insert(cmd.end(), {"remix", "0", mix});
    }
    return cmd;
}

std::string temporaryFilePath(const std::string& tmpdir, const std::string& source) {
    if (source.empty()) throw std::invalid_argument("empty source path");
    const std::filesystem::path dir = toPath(tmpdir);
    // stem() drops the last extension only, so "kick.old.wav" leads to "kick.oldp.wav".
    const std::string stem = fromPath(toPath(source).stem());
    std::filesystem::path candidate = dir / toPath(stem + "p.wav");
    for (int n = 2;; ++n) {
        std::error_code ec;
        // symlink_status: a dangling link is a taken name as well.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) break;
        candidate = dir / toPath(stem + "p-" + std::to_string(n) + ".wav");
    }
    return fromPath(candidate);
}

} // namespace soxcmd
