// Making new card images as sparse files laid out through the model (see CardFormat.h).
#include "CardFormat.h"

#include "DiskSectorLayout.h"
#include "Feedback.h"
#include "LooperDisk.h"
#include "PhysicalDisk.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace cardformat {

// Works in a fixed order: check the numbers, plan the layout, claim the file name, stretch the
// file, format it through the model and confirm that it is recognised. A failure after the file
// was created removes it, so a half-made image is not left behind under the requested name.
Layout createImage(const std::string& path, std::uint64_t sizeBytes, std::uint32_t presets,
                   std::uint32_t versionNum) {
    const std::string refusal = checkLayout(sizeBytes, presets);
    // Refused before the file system is touched, so there is nothing to clean up on this path.
    if (!refusal.empty()) throw std::runtime_error(refusal);
    const Layout layout = planLayout(sizeBytes, presets);
    // PhysicalDisk takes absolute paths as files, so a bare "new.img" has to be made absolute
    // first. The messages keep using path as the user typed it.
    const std::filesystem::path image = std::filesystem::absolute(path);

    QFile file(QString::fromStdString(image.string()));
    // NewOnly makes the open fail when the file exists, so an existing card is never truncated. It
    // also means that the removal in the catch block below can only hit a file created here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (file.exists())
            throw std::runtime_error(
                QCoreApplication::translate("CardFormat", "%1 already exists; format makes a new image only")
                    .arg(QString::fromStdString(path))
                    .toStdString());
        throw std::runtime_error((QCoreApplication::translate("CardFormat", "cannot create %1: %2")
                                      .arg(QString::fromStdString(path), file.errorString()))
                                     .toStdString());
    }
    // Nothing is written through this handle; it only claimed the name. From here on the file
    // belongs to this function, which is why the try block starts now.
    file.close();
    try {
        std::error_code ec;
        // Growing the file this way writes no data: the new part reads as zeros and takes no space
        // where the file system supports sparse files.
        std::filesystem::resize_file(image, sizeBytes, ec);
        if (ec)
            throw std::runtime_error(
                (QCoreApplication::translate("CardFormat", "cannot make %1 %2 large: %3")
                     .arg(QString::fromStdString(path), QString::fromStdString(sizeText(sizeBytes)),
                          QString::fromStdString(ec.message())))
                    .toStdString());
        LooperDisk disk(std::make_unique<PhysicalDisk>(image.string()));
        // A blank image carries no looper format yet, so its write gate must be opened by hand.
        disk.device().setSafeToWrite(true);
        auto progress =
            feedback::progress(QCoreApplication::translate("CardFormat", "Formatting the card image..."), 0,
                               layout.slotCount, 1, false);
        progress->setWindowTitle(QString::fromStdString(image.filename().string()));
        progress->show();
        auto steps = DiskSectorLayout::formatDisk(disk, std::uint32_t(layout.slotSizeMB), layout.slotCount,
                                                  versionNum);
        // Formatting advances as its steps are drawn, so the loop has to run until next() returns
        // nothing; stopping earlier would leave the layout unfinished.
        while (auto done = steps.next())
            progress->setValue(*done);
        progress->hide();
        // Asked while the disk is still open, but acted on only after closeDisk().
        const bool recognised = disk.isFormatted();
        disk.closeDisk();
        if (!recognised)
            throw std::runtime_error(
                (QCoreApplication::translate("CardFormat",
                                             "the new image %1 does not read back as a looper card")
                     .arg(QString::fromStdString(path)))
                    .toStdString());
    } catch (...) {
        std::error_code ignored;
        // The variant with an error code does not throw, so a failed removal cannot replace the
        // original error, which is passed on below.
        std::filesystem::remove(image, ignored);
        throw;
    }
    return layout;
}

} // namespace cardformat
