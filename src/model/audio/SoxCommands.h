// SoX command lines for inspecting and converting a source file, and the reading of SoX's answers.
// Nothing here runs a process: the caller runs the argument lists and passes the captured output
// back, so everything is testable on captured text.
//
// Paths are UTF-8 strings.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace soxcmd {

// SoX's answer could not be read as expected.
class SoxError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Gain in decibels for a linear volume factor (greater than 0): 20 * log10(volume).
double gainDecibels(double volume);

// The gain as SoX's gain effect gets it: the shortest decimal that reads back as the same double, in
// plain notation, with at least one digit after the point ("0.0", "-6.020599913279624", "-140.0").
// Throws std::invalid_argument for a volume that is not finite and greater than 0.
std::string gainText(double volume);

// A path as a SoX argument that can only mean a file: SoX gives names such as "-n", "-d", "-" and
// "|command" special meanings, so a relative path is anchored with "./". Absolute paths are unchanged.
std::string fileArgument(const std::string& path);

enum class Inspection { Samples, Channels, Bits };

// The arguments after the SoX path for one inspection run: "--i" and "-s", "-c" or "-b", then the
// source.
std::vector<std::string> inspectionArgs(Inspection what, const std::string& source);

// One inspection answer: surrounding white space is ignored, and the rest must be a decimal integer.
std::int64_t parseSoxInteger(std::string_view output);

// A loop length in frames from the count that "--i -s" reports. SoX reports samples per channel, so
// the count is already in frames; it is rounded down to a multiple of 128.
std::int64_t lengthFromSoxSamples(std::int64_t count);

struct SourceInfo {
    std::int64_t samples = 0; // as reported: frames
    int channels = 0;
    int bitsPerSample = 0;
    std::int64_t length = 0; // frames, rounded down to a multiple of 128
};

// The inspection result from the standard output of the "-s", "-c" and "-b" runs. Throws SoxError when
// an answer is not a number or is out of range.
SourceInfo inspectionFromOutputs(std::string_view samplesOutput, std::string_view channelsOutput,
                                 std::string_view bitsOutput);

// The full conversion command, SoX path first, that turns the source into a 2-channel 44.1 kHz PCM WAV
// file of signed integers at `temp` (a floating-point source is converted, clipped at full scale), with the
// gain of `volume` and, in split mode, the source in the loop's channel only. `loop` is 1 or 2. Returns
// nothing for a source that is not mono or stereo: it cannot be loaded.
std::optional<std::vector<std::string>> conversionCommand(const std::string& soxPath,
                                                          const std::string& source, const std::string& temp,
                                                          int channels, int bits, bool split, int loop,
                                                          double volume);

// Where the conversion of `source` goes: "<name>p.wav" inside the application's private temporary
// directory, where <name> is the source's file name without its extension; "<name>p-2.wav",
// "<name>p-3.wav", ... when that name is taken. Never names an existing file.
std::string temporaryFilePath(const std::string& tmpdir, const std::string& source);

} // namespace soxcmd
