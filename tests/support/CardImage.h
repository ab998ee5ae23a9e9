// Card image files for tests: a sparse file of a given size in a private temporary directory,
// optionally laid out with the project's own formatDisk. The directory and the file go away
// with the object.
#pragma once

#include "DiskSectorLayout.h"
#include "LooperDisk.h"
#include "PhysicalDisk.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <fstream>
#include <random>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class CardImage {
  public:
    static constexpr std::uint64_t MiB = std::uint64_t(1) << 20;
    // Device bytes before the looper partition (131072 sectors).
    static constexpr std::uint64_t PARTITION_BYTES = std::uint64_t(131072) * 512;

    // A sparse image of sizeBytes, all zeros: no looper card.
    static CardImage blank(std::uint64_t sizeBytes) {
        CardImage img;
#ifdef _WIN32
        // No mkdtemp on Windows: a randomly named directory that did not exist before. The file is
        // lengthened with SetEndOfFile, which leaves the new bytes zero.
        std::random_device random;
        for (int attempt = 0; img.dir_.empty(); ++attempt) {
            if (attempt == 100) throw std::runtime_error("cannot make a temporary directory");
            const auto dir = std::filesystem::temp_directory_path() /
                             ("vorendal-card-" + std::to_string(random()) + std::to_string(random()));
            if (std::filesystem::create_directory(dir)) img.dir_ = dir;
        }
        img.path_ = (img.dir_ / "card.img").string();
        std::ofstream(img.path_, std::ios::binary).close();
        std::filesystem::resize_file(img.path_, sizeBytes);
        return img;
#else
        const std::string tmpl = tempRoot() + "/vorendal-card-XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp: " + std::string(std::strerror(errno)));
        img.dir_ = buf.data();
        img.path_ = (img.dir_ / "card.img").string();
        const int fd = ::open(img.path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) throw std::runtime_error("create " + img.path_ + ": " + std::strerror(errno));
        const int rc = ::ftruncate(fd, off_t(sizeBytes));
        const int err = errno;
        ::close(fd);
        if (rc != 0) throw std::runtime_error("ftruncate " + img.path_ + ": " + std::strerror(err));
        return img;
#endif
    }

    // A sparse image laid out as a looper card by formatDisk. slotSizeInMB 0 means the size that
    // getSlotSizeInMB gives for the image. The write gate of the blank image is opened by hand:
    // the gate only opens by itself on a card that is already recognised.
    static CardImage formatted(std::uint64_t sizeBytes, std::uint32_t numberOfSlots,
                               std::uint32_t slotSizeInMB = 0, std::uint32_t versionNum = 1) {
        CardImage img = blank(sizeBytes);
        auto disk = img.open();
        disk->device().setSafeToWrite(true);
        const std::uint32_t size =
            slotSizeInMB ? slotSizeInMB : std::uint32_t(disk->getSlotSizeInMB(numberOfSlots));
        auto steps = DiskSectorLayout::formatDisk(*disk, size, numberOfSlots, versionNum);
        while (steps.next()) {
        }
        disk->closeDisk();
        return img;
    }

    // Opens the image as a looper disk over a PhysicalDisk (by absolute path), gate closed.
    std::unique_ptr<LooperDisk> open() const {
        return std::make_unique<LooperDisk>(std::make_unique<PhysicalDisk>(path_));
    }

    const std::string& path() const {
        return path_;
    }
    std::uint64_t fileSize() const {
        return std::filesystem::file_size(path_);
    }

    CardImage(CardImage&& o) noexcept : dir_(std::exchange(o.dir_, {})), path_(std::exchange(o.path_, {})) {}
    CardImage& operator=(CardImage&& o) noexcept {
        if (this != &o) {
            cleanup();
            dir_ = std::exchange(o.dir_, {});
            path_ = std::exchange(o.path_, {});
        }
        return *this;
    }
    CardImage(const CardImage&) = delete;
    CardImage& operator=(const CardImage&) = delete;
    ~CardImage() {
        cleanup();
    }

  private:
    CardImage() = default;

#ifndef _WIN32
    static std::string tempRoot() {
        const char* t = std::getenv("TMPDIR");
        return (t && *t) ? t : "/tmp";
    }
#endif

    void cleanup() {
        if (dir_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        dir_.clear();
    }

    std::filesystem::path dir_;
    std::string path_;
};
