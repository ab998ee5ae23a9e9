// A preset shared as one file: a zip archive holding preset.json (the format version, the preset as the
// backup describes it, every slot-header field of the preset by its card name, and for each recorded loop
// its length in bytes and the SHA-256 of its bytes) and loop-1.raw / loop-2.raw, each recorded loop's base
// exactly as the card holds it (32-bit big-endian samples), stored uncompressed.
//
// Reading checks the whole file before anything is written to a card: the members (exactly the expected
// names, nothing else), the version, every field's range, each loop's size and hash. The archive is read
// streaming, one chunk at a time, and never extracted to disk.
//
// Writing goes through libzip, which writes the archive to a temporary file beside the destination and
// renames it over the destination only once it is complete; a failure removes the temporary file, so an
// existing file of that name stays as it was.
#pragma once

#include "PresetTransfer.h"

#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class LooperHW;
class ProgressReporter;

class PresetFile {
  public:
    // The file name extension, without the dot, and the filter file dialogs offer.
    static const char* const EXTENSION;
    static const char* const DIALOG_FILTER;
    static constexpr int FORMAT_VERSION = 1;

    // Opens and checks a preset file whole (reading every loop once, its size and SHA-256 checked).
    // Throws presettransfer::TransferError. Given the loops' StreamDigests (a file this program has just
    // written, see write), the loops are not read now: whoever writes them checks them against those.
    explicit PresetFile(const QString& path, ProgressReporter* progress = nullptr,
                        const std::array<std::uint64_t, 2>* digests = nullptr);
    ~PresetFile();
    PresetFile(const PresetFile&) = delete;
    PresetFile& operator=(const PresetFile&) = delete;

    // The preset; its loops stream from the archive and check their hash again as they are read.
    const presettransfer::PresetContent& content() const { return content_; }
    // The preset as preset.json describes it (number, title, measures, ... as the backup writes them).
    const QJsonObject& description() const { return description_; }

    // Writes content (with the description of its preset) to path. Throws presettransfer::TransferError.
    // Returns the StreamDigest of each loop's bytes as written (0 for a loop without audio).
    static std::array<std::uint64_t, 2> write(const presettransfer::PresetContent& content,
                                              const QJsonObject& description, const QString& path,
                                              ProgressReporter* progress = nullptr);
    // Writes preset `number` of a card to path; holds the card's CardAccess::Exclusive while reading.
    static void exportPreset(LooperHW& looper, int number, const QString& card, const QString& path,
                             ProgressReporter* progress = nullptr);
    // Checks the file whole, then writes it onto preset `number` (presettransfer::writePreset).
    static void importPreset(LooperHW& looper, int number, const QString& card, const QString& path,
                             const presettransfer::Options& options);

  private:
    struct Archive;
    std::shared_ptr<Archive> archive_;
    presettransfer::PresetContent content_;
    QJsonObject description_;
    QString path_;
};
