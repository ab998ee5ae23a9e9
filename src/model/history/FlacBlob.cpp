/*
 * Turns card bytes into a FLAC file and back. Encoding pulls chunks, joins them into whole stereo
 * frames, checks the range of each sample and hands blocks of frames to libFLAC; a refusal or a
 * failure along the way removes the file it had begun. Decoding is a coroutine that steps libFLAC:
 * the callbacks leave converted blocks, or an error text, in a shared Decoding, and the loop
 * yields the blocks in order before it steps again. The MD5 of the audio is compared only at the
 * very end.
 */
#include "FlacBlob.h"

#include "LooperFormatConstants.h"

#include <FLAC/stream_decoder.h>
#include <FLAC/stream_encoder.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace flacblob {

namespace {

constexpr int CHANNELS = LooperFormatConstants::CHANNELS;
// The range of a signed 24-bit sample, -8388608 to 8388607, both ends allowed.
constexpr std::int32_t LOW = -(1 << 23), HIGH = (1 << 23) - 1;
// Frames handed to the encoder at a time.
constexpr std::size_t BLOCK_FRAMES = 4096;

struct EncoderDeleter {
    void operator()(FLAC__StreamEncoder* e) const { FLAC__stream_encoder_delete(e); }
};
struct DecoderDeleter {
    void operator()(FLAC__StreamDecoder* d) const { FLAC__stream_decoder_delete(d); }
};

} // namespace

bool encode(Generator<Bytes> chunks, std::uint64_t totalBytes, const std::string& path) {
    std::unique_ptr<FLAC__StreamEncoder, EncoderDeleter> e(FLAC__stream_encoder_new());
    if (!e) throw std::runtime_error("no FLAC encoder");
    FLAC__stream_encoder_set_channels(e.get(), CHANNELS);
    FLAC__stream_encoder_set_bits_per_sample(e.get(), 24);
    FLAC__stream_encoder_set_sample_rate(e.get(), LooperFormatConstants::SAMPLE_RATE);
    // Level 1: most of what the slower levels save, several times as fast.
    FLAC__stream_encoder_set_compression_level(e.get(), 1);
    // Counted in samples per channel, so in frames: 8000 bytes make 1000.
    FLAC__stream_encoder_set_total_samples_estimate(e.get(), totalBytes / LooperFormatConstants::FRAME_BYTES);
    if (FLAC__stream_encoder_init_file(e.get(), path.c_str(), nullptr, nullptr) !=
        FLAC__STREAM_ENCODER_INIT_STATUS_OK)
        throw std::runtime_error("cannot write " + path);
    // A throw inside the loop below can run this a second time through the catch; the encoder is
    // then already finished and the file gone, so nothing more happens.
    auto giveUp = [&] {
        FLAC__stream_encoder_finish(e.get());
        std::remove(path.c_str());
    };
    std::vector<FLAC__int32> block;
    block.reserve(BLOCK_FRAMES * CHANNELS);
    Bytes rest; // bytes of a frame split between two chunks
    try {
        while (auto chunk = chunks.next()) {
            rest.insert(rest.end(), chunk->begin(), chunk->end());
            // Whole frames only; the remainder waits for the next chunk. A chunk of 20 bytes gives
            // 2 frames and leaves 4 bytes, and 12 more then make the next 2.
            const std::size_t whole = rest.size() / LooperFormatConstants::FRAME_BYTES;
            for (std::size_t f = 0; f < whole; f += BLOCK_FRAMES) {
                const std::size_t n = std::min(BLOCK_FRAMES, whole - f);
                block.resize(n * CHANNELS);
                const std::uint8_t* p = rest.data() + f * LooperFormatConstants::FRAME_BYTES;
                for (std::size_t i = 0; i < n * CHANNELS; ++i) {
                    // The cast keeps the sign: FFFFFFFF is -1 and fits, while 00800000 is 8388608,
                    // one above HIGH, and ends the encoding with false.
                    const std::int32_t v = std::int32_t(readBE32(p + 4 * i));
                    if (v < LOW || v > HIGH) {
                        giveUp();
                        return false;
                    }
                    block[i] = v;
                }
                // The count is in frames, not values: a full block is 4096 frames, 8192 values.
                if (!FLAC__stream_encoder_process_interleaved(e.get(), block.data(), unsigned(n))) {
                    giveUp();
                    throw std::runtime_error("cannot encode " + path);
                }
            }
            rest.erase(rest.begin(),
                       rest.begin() + std::ptrdiff_t(whole * LooperFormatConstants::FRAME_BYTES));
        }
    } catch (...) {
        giveUp();
        throw;
    }
    if (!rest.empty()) {
        giveUp();
        throw std::runtime_error("the audio does not end on a whole frame");
    }
    // Finishing writes out what the encoder still holds and completes the stream's header, so a
    // write error can first show here.
    if (!FLAC__stream_encoder_finish(e.get())) {
        std::remove(path.c_str());
        throw std::runtime_error("cannot finish " + path);
    }
    return true;
}

namespace {

struct Decoding {
    std::deque<Bytes> ready;
    std::string error;
};

// Called by libFLAC from within process_single. The samples come as one array per channel and are
// interleaved again here; a negative one is written sign-extended, as encode read it.
FLAC__StreamDecoderWriteStatus onFrame(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                       const FLAC__int32* const buffer[], void* data) {
    auto* d = static_cast<Decoding*>(data);
    if (frame->header.channels != unsigned(CHANNELS) || frame->header.bits_per_sample != 24) {
        d->error = "not the audio of a card";
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
    Bytes out(std::size_t(frame->header.blocksize) * LooperFormatConstants::FRAME_BYTES);
    std::uint8_t* p = out.data();
    for (unsigned i = 0; i < frame->header.blocksize; ++i)
        for (int c = 0; c < CHANNELS; ++c, p += 4)
            writeBE32(p, std::uint32_t(buffer[c][i]));
    d->ready.push_back(std::move(out));
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

// libFLAC may carry on past a damaged place by looking for the next frame; the error kept here
// makes decode throw instead of leaving a gap.
void onError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus status, void* data) {
    static_cast<Decoding*>(data)->error = FLAC__StreamDecoderErrorStatusString[status];
}

} // namespace

// The path is taken by value because the coroutine outlives the call. A reader that stops before
// the end has had no MD5 check of what it read.
Generator<Bytes> decode(std::string path) {
    std::unique_ptr<FLAC__StreamDecoder, DecoderDeleter> d(FLAC__stream_decoder_new());
    if (!d) throw std::runtime_error("no FLAC decoder");
    FLAC__stream_decoder_set_md5_checking(d.get(), true);
    Decoding state;
    if (FLAC__stream_decoder_init_file(d.get(), path.c_str(), onFrame, nullptr, onError, &state) !=
        FLAC__STREAM_DECODER_INIT_STATUS_OK)
        throw std::runtime_error("cannot read " + path);
    for (;;) {
        while (!state.ready.empty()) {
            Bytes chunk = std::move(state.ready.front());
            state.ready.pop_front();
            co_yield std::move(chunk);
        }
        if (!state.error.empty()) throw std::runtime_error(path + ": " + state.error);
        if (FLAC__stream_decoder_get_state(d.get()) == FLAC__STREAM_DECODER_END_OF_STREAM) break;
        if (!FLAC__stream_decoder_process_single(d.get()))
            throw std::runtime_error(path + ": " +
                                     FLAC__StreamDecoderStateString[FLAC__stream_decoder_get_state(d.get())]);
    }
    // With MD5 checking on, finish answers false when the decoded audio differs from the sum in
    // the file; by now all the chunks have been handed out.
    if (!FLAC__stream_decoder_finish(d.get()))
        throw std::runtime_error(path + ": its audio does not match its MD5");
}

} // namespace flacblob
