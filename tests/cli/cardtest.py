"""Helpers for driving vorendal-card as a user would: running it, making sounds with SoX, reading WAV
samples and the card image's own blocks (independently of the program under test)."""

import errno
import os
import pty
import select
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

TOOL = os.environ.get("VORENDAL_CARD", "vorendal-card")
# The tool speaks the language of the computer's locale; the tests read its English, the language its texts
# are written in (LANGUAGE comes before LC_ALL and LANG for the tool's translations).
os.environ["LANGUAGE"] = "en"
SOX = shutil.which("sox")

SECTOR = 512
PARTITION_START = 131072  # absolute sector of the looper partition
MB = 1 << 20


class Result:
    def __init__(self, status, out, err):
        self.status, self.out, self.err = status, out, err

    def __repr__(self):
        return f"status {self.status}\nstdout: {self.out}\nstderr: {self.err}"


def run(*args, stdin=subprocess.DEVNULL, tool=TOOL, env=None, cwd=None):
    p = subprocess.run([tool, *map(str, args)], stdin=stdin, capture_output=True, text=True, env=env, cwd=cwd,
                       timeout=300)
    for sanitizer in ("AddressSanitizer", "LeakSanitizer", "runtime error:"):
        if sanitizer in p.stderr:
            raise AssertionError(f"sanitizer report from {args}:\n{p.stderr}")
    return Result(p.returncode, p.stdout, p.stderr)


def run_on_terminal(*args, answer=None, tool=TOOL, env=None, cwd=None):
    """Runs the tool with standard input and standard error on a pseudo terminal (standard output stays a
    pipe). Types answer once something has been printed on the terminal. Returns the result, with the
    terminal's text as err."""
    master, slave = pty.openpty()
    p = subprocess.Popen([tool, *map(str, args)], stdin=slave, stderr=slave, stdout=subprocess.PIPE, env=env,
                         cwd=cwd)
    os.close(slave)
    seen = b""
    answered = answer is None
    deadline = time.monotonic() + 300
    while time.monotonic() < deadline:
        ready, _, _ = select.select([master], [], [], 0.1)
        if ready:
            try:
                chunk = os.read(master, 4096)
            except OSError:
                break  # the program has ended and closed the terminal
            if not chunk:
                break
            seen += chunk
            if not answered:
                os.write(master, answer.encode() + b"\n")
                answered = True
        elif p.poll() is not None:
            break
    out = p.stdout.read().decode()
    p.stdout.close()
    p.wait(timeout=60)
    os.close(master)
    text = seen.decode(errors="replace")
    if "Sanitizer" in text or "runtime error:" in text:
        raise AssertionError(f"sanitizer report from {args}:\n{text}")
    return Result(p.returncode, out, text)


def sox(*args):
    if not SOX:
        raise RuntimeError("sox is not installed (PATH); scripts/install-deps.sh installs it")
    subprocess.run([SOX, *map(str, args)], check=True, capture_output=True)


def make_sound(path, seconds, bits=24, channels=2, rate=44100, synth=("sine", "440")):
    """A plain PCM WAV made by SoX."""
    sox("-n", "-r", rate, "-b", bits, "-c", channels, "-t", "wavpcm", path, "synth", seconds, *synth, "gain", "-3")


def read_wav(path):
    """(channels, rate, bits, samples) of a PCM WAV (plain or extensible), samples as signed integers in
    file order."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:4] == b"RIFF" and data[8:12] == b"WAVE", path
    pos, fmt, body = 12, None, None
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        chunk = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            fmt = struct.unpack("<HHIIHH", chunk[:16])
        elif cid == b"data":
            body = chunk
        pos += 8 + size + (size & 1)
    _, channels, rate, _, _, bits = fmt
    width = bits // 8
    samples = [int.from_bytes(body[i:i + width], "little", signed=True) for i in range(0, len(body) - width + 1, width)]
    return channels, rate, bits, samples


def wav_frames(path):
    channels, _, _, samples = read_wav(path)
    return len(samples) // channels


def stereo(samples, channels):
    """Samples of a mono or stereo file as interleaved stereo."""
    if channels == 2:
        return samples
    out = []
    for s in samples:
        out += [s, s]
    return out


def slots(image):
    """The slot pointers of the card's slots-info block: [(SizeInMB, FirstSector)]."""
    with open(image, "rb") as f:
        f.seek((PARTITION_START + 128) * SECTOR)
        block = f.read(SECTOR)
    assert block[:4] == b"SLOT", "no slots-info block"
    found = []
    for k in range(63):
        size, first = struct.unpack(">II", block[4 + 8 * k:12 + 8 * k])
        if size and first:
            found.append((size, first))
    return found


def checksum(data):
    """The card's block checksum of the first 508 bytes of a block, as the card format defines it."""
    a = b = 0
    for byte in data:
        a = (a + byte + 1) & 0xFFFF
        b = (b + a) & 0xFFFF
    return (a << 16) | b


def rewrite_header(image, slot, offset, value):
    """Writes a big-endian 32-bit value into a slot header, behind the program's back, with a valid
    checksum: as another program or the pedal might leave it."""
    size, first = slots(image)[slot]
    at = (PARTITION_START + first) * SECTOR
    with open(image, "r+b") as f:
        block = bytearray(os.pread(f.fileno(), SECTOR, at))
        block[offset:offset + 4] = struct.pack(">I", value)
        block[508:512] = struct.pack(">I", checksum(block[:508]))
        os.pwrite(f.fileno(), bytes(block), at)


def slot_header(image, slot):
    """The fields of one slot header that the tests look at, read from the image."""
    size, first = slots(image)[slot]
    with open(image, "rb") as f:
        f.seek((PARTITION_START + first) * SECTOR)
        h = f.read(SECTOR)
    loops = [struct.unpack(">IIIIII", h[20 + 24 * i:44 + 24 * i]) for i in range(2)]
    return {
        "HEAD": h[:4],
        "MBLength": struct.unpack(">I", h[4:8])[0],
        "Multiplier": struct.unpack(">I", h[16:20])[0],
        "Length": [l[0] for l in loops],
        "BasePosition": [l[2] for l in loops],
        "AbsMaxVal": [l[3] for l in loops],
        "SlotName": h[72:88],
        "MidiTicksPerLoop": struct.unpack(">I", h[92:96])[0],
        "MidiBeatsPerMeasure": struct.unpack(">I", h[96:100])[0],
        "VarispeedNote": list(struct.unpack(">ii", h[108:116])),
        "VarispeedSettingsValid": struct.unpack(">I", h[116:120])[0],
    }


def minimum_size(presets):
    """The smallest image for a number of presets: every slot, with the multiplier a fresh card gives it
    (preset N gets N for N = 1..6), must have loop-1 layers ((MB - 3) // (m + 1)) // 3 of at least 1 MB."""
    largest = min(presets, 6)
    slot_mb = 3 + 3 * (largest + 1)
    first_slot = PARTITION_START + 2048
    return (first_slot + (presets + 1) * slot_mb * 2048) * SECTOR


def _data_pieces(f, size, piece):
    """The indexes of the piece-sized parts of an open file that hold data; the others lie in holes, which
    read as zeros. Where the file system cannot tell holes from data, every part counts as data."""
    fd = f.fileno()
    every = set(range((size + piece - 1) // piece))
    pieces, pos = set(), 0
    while pos < size:
        try:
            start = os.lseek(fd, pos, os.SEEK_DATA)
        except OSError as e:
            if e.errno == errno.ENXIO:  # nothing but a hole up to the end
                break
            return every
        except AttributeError:  # no SEEK_DATA on this system
            return every
        end = os.lseek(fd, start, os.SEEK_HOLE)
        pieces.update(range(start // piece, (end - 1) // piece + 1))
        pos = end
    return pieces


def sparse_copy(source, target):
    """Copies an image file, leaving holes where the source has them: only its data parts are read and
    written, so copying a mostly empty card image takes moments."""
    piece = 1 << 20
    with open(source, "rb") as f, open(target, "wb") as out:
        size = os.fstat(f.fileno()).st_size
        for i in sorted(_data_pieces(f, size, piece)):
            os.pwrite(out.fileno(), os.pread(f.fileno(), piece, i * piece), i * piece)
        out.truncate(size)


class Snapshot:
    """The bytes of an image and its modification time, pushed into the past first so that any write,
    even of the same bytes, shows. Card images are sparse: only the parts that hold data are kept and
    read again, every other byte is known to be zero, so a gigabyte image is compared in moments."""

    PIECE = 1 << 20

    def __init__(self, path):
        self.path = path
        past = 1_000_000_000
        os.utime(path, ns=(past * 10**9, past * 10**9))
        self.mtime = os.stat(path).st_mtime_ns
        with open(path, "rb") as f:
            self.size = os.fstat(f.fileno()).st_size
            self.pieces = {i: self._read(f, i) for i in _data_pieces(f, self.size, self.PIECE)}

    def _read(self, f, i):
        return os.pread(f.fileno(), self.PIECE, i * self.PIECE)

    def same_bytes(self, path=None):
        """Whether the image (or another of the same size) holds the same bytes now, whenever written."""
        with open(path or self.path, "rb") as f:
            if os.fstat(f.fileno()).st_size != self.size:
                return False
            # Parts that are holes both then and now are zeros both times; every other part is compared.
            for i in self.pieces.keys() | _data_pieces(f, self.size, self.PIECE):
                now = self._read(f, i)
                then = self.pieces.get(i)
                if now != (then if then is not None else bytes(len(now))):
                    return False
        return True

    def differing_sectors(self, path=None):
        """The partition sectors at which the image now differs (the first of each run), for messages."""
        found = []
        with open(path or self.path, "rb") as f:
            for i in sorted(self.pieces.keys() | _data_pieces(f, self.size, self.PIECE)):
                now = self._read(f, i)
                then = self.pieces.get(i) or bytes(len(now))
                for s in range(0, len(now), SECTOR):
                    if now[s:s + SECTOR] != then[s:s + SECTOR]:
                        found.append((i * self.PIECE + s) // SECTOR - PARTITION_START)
                        break
        return found

    def unchanged(self):
        return self.same_bytes() and os.stat(self.path).st_mtime_ns == self.mtime


def _restore_environment(name, value):
    if value is None:
        os.environ.pop(name, None)
    else:
        os.environ[name] = value


class CardTestCase(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="vorendal-card-test-")
        self.addCleanup(shutil.rmtree, self.dir, True)
        # Every test keeps the card histories of its programs in a data folder of its own, so that histories
        # never mix: two cards formatted alike are one card to the history.
        self.data_home = tempfile.mkdtemp(prefix="vorendal-card-data-")
        self.addCleanup(shutil.rmtree, self.data_home, True)
        previous = os.environ.get("XDG_DATA_HOME")
        os.environ["XDG_DATA_HOME"] = self.data_home
        self.addCleanup(_restore_environment, "XDG_DATA_HOME", previous)

    def path(self, name):
        return os.path.join(self.dir, name)

    def format(self, name="card.img", size="400M", presets=10, *extra):
        image = self.path(name)
        r = run("format", image, "--size", size, "--presets", presets, *extra)
        self.assertEqual(r.status, 0, r)
        return image

    def ok(self, *args):
        r = run(*args)
        self.assertEqual(r.status, 0, r)
        return r

    def info(self, image):
        import json
        return json.loads(self.ok("info", image, "--json").out)

    def refused(self, args, status, message):
        r = run(*args)
        self.assertEqual(r.status, status, r)
        self.assertIn(message, r.err, r)
        self.assertEqual(r.err.count("\n"), 1 if status == 1 else 2, r)
        return r
