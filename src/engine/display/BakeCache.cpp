/*
 * Keeps baked frames on disk as one file per key: a fixed header, then a zlib stream of the
 * timeline, the picture sizes and the pixels. Storing lists the distinct pictures, packs
 * everything in memory, writes a temp file, renames it and trims the directory. Loading checks the
 * header, inflates through the same sequence of fields and deletes an entry that fails a check.
 * The writer in store() and the reader in readPayload() must therefore change together, along with
 * the format version. The process-wide cache and its chosen directory sit behind one mutex, and a
 * failed write stops later stores but not loads.
 */
#include "engine/display/BakeCache.h"

#include <openssl/evp.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <vector>

#include <cairo.h>

#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"

namespace lobwick::engine {

namespace fs = std::filesystem;
using platform::BitmapData;

namespace {

constexpr std::string_view kLog = "bake cache";
// The last two bytes are a line end, so a copy that translated line ends would spoil the magic and
// be refused.
constexpr char kMagic[8] = {'L', 'W', 'B', 'A', 'K', 'E', '\r', '\n'};
// The layout of the file itself; the renderer version says whether its pictures still hold.
constexpr std::uint32_t kFormatVersion = 1;
// The size of a SHA-256. It makes the header 64 bytes: digest at 16, payload size at 48, packed
// size at 56.
constexpr std::size_t kDigestBytes = 32;
// magic, format, renderer, digest, payload size, packed size. The packed stream carries its own
// checksum (zlib's Adler-32 of the plain bytes), which inflate checks.
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + kDigestBytes + 8 + 8;
// Larger than any bake: a header claiming more is damaged, not trusted with an allocation.
constexpr int kMaxSide = 16384;
// Checked when storing and when loading, so a clip above it is never written.
constexpr std::uint32_t kMaxFrames = 100000;
constexpr std::uint64_t kMaxPayload = std::uint64_t{2} << 30;
constexpr std::string_view kEntrySuffix = ".bake";
constexpr std::string_view kTempSuffix = ".tmp";

// Guards both statics below. Statics inside functions are built on first use, so start-up order
// between source files does not matter.
std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}
std::unique_ptr<BakeCache>& sharedSlot() {
    static std::unique_ptr<BakeCache> c;
    return c;
}
// Unset means the default directory applies; set to an empty path means the cache is off. A plain
// path could not tell the two apart.
std::optional<fs::path>& chosenDirectory() {
    static std::optional<fs::path> d;
    return d;
}

// The first variable that is set decides. LOBWICK_CACHE_DIR is taken even when empty, which gives
// an empty path and so a cache that is off.
fs::path defaultDirectory() {
    if (const char* dir = std::getenv("LOBWICK_CACHE_DIR")) return dir;
    // The base directory spec ignores a relative XDG path.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "lobwick";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "lobwick";
    // With no usable place the path is empty, which enabled(), has() and load() take as off.
    return {};
}

// Returns an empty string when hashing fails, so a caller must check the length before writing it
// into a header.
std::string digestOf(std::string_view bytes) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), md, &n, EVP_sha256(), nullptr) != 1 || n != kDigestBytes)
        return {};
    return std::string(reinterpret_cast<const char*>(md), n);
}

// Copies the value's raw bytes in the machine's own byte order, so T must be a plain number:
// padding in a struct would put stray bytes into a key or a file.
template <class T>
void put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T get(const char* p) {
    T value;
    // Copied rather than cast, since p may not be aligned for T. The caller makes sure sizeof(T)
    // bytes are there.
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Deflates what it is fed onto the end of `out`, counting the plain bytes.
class Packer {
  public:
    // Packing starts after what the string already holds, which leaves store()'s header space
    // untouched. The string must outlive the packer and not be changed by others until finish().
    explicit Packer(std::string& out) : _out(out), _used(out.size()) {
        _ok = deflateInit(&_z, 1) == Z_OK;  // fastest: the pictures are mostly flat runs
    }
    ~Packer() { deflateEnd(&_z); }
    Packer(const Packer&) = delete;
    Packer& operator=(const Packer&) = delete;

    // zlib counts input in a 32-bit uInt, so n must fit in one. The largest picture the reader
    // accepts, 16384 by 16384 at 4 bytes a pixel, is 1 GiB and does.
    void feed(const void* bytes, std::size_t n) {
        _size += n;
        _z.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(bytes));
        _z.avail_in = static_cast<uInt>(n);
        run(Z_NO_FLUSH);
    }
    template <class T>
    void value(T v) {
        feed(&v, sizeof v);
    }
    // Call once, after the last feed. It flushes what zlib still holds and cuts off the spare
    // room, so the string then ends exactly at the end of the stream. False if any step failed.
    bool finish() {
        run(Z_FINISH);
        _out.resize(_used);
        return _ok;
    }
    std::uint64_t size() const { return _size; }

  private:
    // Calls deflate until the input is used up or, when finishing, until the stream has ended.
    // After a failure _ok stays false and later calls do nothing.
    void run(int flush) {
        while (_ok) {
            // Grown in large steps: most calls add a few bytes to the room left.
            if (_used == _out.size()) _out.resize(_out.size() + (256 << 10));
            const std::size_t room = _out.size() - _used;
            _z.next_out = reinterpret_cast<Bytef*>(_out.data() + _used);
            _z.avail_out = static_cast<uInt>(room);
            const int r = deflate(&_z, flush);
            _used += room - _z.avail_out;
            if (r == Z_STREAM_END) return;
            // Z_BUF_ERROR only means no progress was possible with the room given; the next turn
            // grows the string and tries again.
            if (r != Z_OK && r != Z_BUF_ERROR) _ok = false;
            // zlib may still hold bytes back here; they come out with a later feed or with
            // finish().
            if (flush == Z_NO_FLUSH && _z.avail_in == 0) return;
        }
    }

    std::string& _out;
    // End of the packed bytes; the string itself is usually longer, by the room not yet filled.
    std::size_t _used;
    z_stream _z{};
    bool _ok = false;
    std::uint64_t _size = 0;
};

// Inflates the packed payload straight into the caller's buffers.
class Unpacker {
  public:
    // Keeps a pointer into the packed bytes, so they must outlive this object.
    explicit Unpacker(std::string_view packed) {
        _ok = inflateInit(&_z) == Z_OK;
        _z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
        _z.avail_in = static_cast<uInt>(packed.size());
    }
    ~Unpacker() { inflateEnd(&_z); }
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    // Gives exactly n bytes or false; a partly filled buffer is never reported as success. Input
    // that runs out early makes inflate return Z_BUF_ERROR, which counts as failure here, unlike
    // in the packer.
    bool take(void* to, std::size_t n) {
        _z.next_out = static_cast<Bytef*>(to);
        _z.avail_out = static_cast<uInt>(n);
        while (_ok && _z.avail_out != 0) {
            const int r = inflate(&_z, Z_NO_FLUSH);
            // The stream may end on the very last byte asked for; it is short only when room is
            // left.
            if (r == Z_STREAM_END && _z.avail_out != 0)
                _ok = false;
            else if (r != Z_OK && r != Z_STREAM_END)
                _ok = false;
        }
        if (!_ok) return false;
        _size += n;
        return true;
    }
    template <class T>
    bool value(T& v) {
        return take(&v, sizeof v);
    }
    // The stream ends here, its checksum right, with nothing packed after it.
    bool atEnd() {
        // One spare byte of room: if inflate fills it, the payload is longer than the fields that
        // were read, and the entry is refused.
        unsigned char extra = 0;
        _z.next_out = &extra;
        _z.avail_out = 1;
        return _ok && inflate(&_z, Z_FINISH) == Z_STREAM_END && _z.avail_out == 1 && _z.avail_in == 0;
    }
    std::uint64_t size() const { return _size; }

  private:
    z_stream _z{};
    bool _ok = false;
    std::uint64_t _size = 0;
};

// The payload: the timeline and a table of pictures first, so the reader can check every size
// before it allocates, then each picture's rows.
struct PictureSize {
    std::uint32_t width, height;
};

// `packed`: each picture is read row by row straight into its packed form, never whole; `trimmed`:
// each row is trimmed as it is read, and its kept pixels deflated when `deflate`.
std::shared_ptr<BitmapFrames> readPayload(Unpacker& in, std::uint64_t payloadSize, bool packed, bool trimmed,
                                          bool deflate, std::string& why) {
    // Read in the order store() packs: duration, two counts, picture sizes, frames, pixels.
    double duration = 0;
    std::uint32_t frameCount = 0, pictureCount = 0;
    if (!in.value(duration) || !in.value(frameCount) || !in.value(pictureCount))
        return why = "short", nullptr;
    // store() lists only pictures that some frame uses, so there can never be more pictures than
    // frames.
    if (frameCount == 0 || frameCount > kMaxFrames || pictureCount == 0 || pictureCount > frameCount)
        return why = "bad counts", nullptr;
    std::vector<PictureSize> sizes(pictureCount);
    // 16 bytes of duration and counts, 8 per picture for its two sides, 28 per frame for three
    // doubles and an index. One frame of a 10 by 10 picture gives 16 + 8 + 28 + 400 = 452.
    std::uint64_t expected = 16 + std::uint64_t{pictureCount} * 8 + std::uint64_t{frameCount} * 28;
    for (PictureSize& s : sizes) {
        if (!in.value(s.width) || !in.value(s.height)) return why = "short", nullptr;
        if (s.width < 1 || s.height < 1 || s.width > kMaxSide || s.height > kMaxSide)
            return why = "bad picture size", nullptr;
        expected += std::uint64_t{s.width} * s.height * 4;
    }
    // Checked before any pixels are allocated. load() has already capped payloadSize, so the
    // pictures together stay within that cap too.
    if (expected != payloadSize) return why = "sizes disagree", nullptr;
    struct Frame {
        double time, x, y;
        std::uint32_t picture;
    };
    // Filled field by field, since the struct may be padded beyond the 28 bytes a frame takes in
    // the file.
    std::vector<Frame> frames(frameCount);
    for (Frame& f : frames) {
        if (!in.value(f.time) || !in.value(f.x) || !in.value(f.y) || !in.value(f.picture))
            return why = "short", nullptr;
        // The index is used unchecked further down, so a bad one must stop here.
        if (f.picture >= pictureCount) return why = "bad picture index", nullptr;
    }
    std::vector<std::shared_ptr<BitmapData>> pictures;
    std::vector<std::shared_ptr<const TrimmedPicture>> trims;
    if (trimmed) {
        // Each picture is read into one buffer the pictures share, then trimmed: no picture is made
        // whole. Read at once, not a row at a time: zlib inflates narrow rows on its slow path.
        std::vector<std::uint32_t> rows;
        trims.reserve(pictureCount);
        for (const PictureSize& s : sizes) {
            rows.resize(std::size_t{s.width} * s.height);
            if (!in.take(rows.data(), rows.size() * 4)) return why = "short", nullptr;
            auto picture = TrimmedPicture::fromRows(
                static_cast<int>(s.width), static_cast<int>(s.height),
                [&](int y) { return rows.data() + static_cast<std::ptrdiff_t>(y) * s.width; }, deflate);
            if (!picture) return why = "short", nullptr;
            trims.push_back(std::move(picture));
        }
    } else {
        pictures.reserve(pictureCount);
        for (const PictureSize& s : sizes) {
            const std::size_t row = std::size_t{s.width} * 4;
            if (packed) {
                auto picture =
                    BitmapData::packedFrom(static_cast<int>(s.width), static_cast<int>(s.height),
                                           [&in, row](unsigned char* to) { return in.take(to, row); });
                if (!picture) return why = "short", nullptr;
                pictures.push_back(std::move(picture));
                continue;
            }
            auto picture = BitmapData::create(static_cast<int>(s.width), static_cast<int>(s.height));
            unsigned char* px = picture->data();
            // The file holds rows without padding. When the bitmap's stride is wider than a row,
            // each row has to be placed on its own.
            if (static_cast<std::size_t>(picture->stride()) == row) {
                if (!in.take(px, row * s.height)) return why = "short", nullptr;
            } else {
                for (std::uint32_t y = 0; y < s.height; ++y)
                    if (!in.take(px + static_cast<std::ptrdiff_t>(y) * picture->stride(), row))
                        return why = "short", nullptr;
            }
            // The pixels were written straight into memory, not drawn through cairo.
            picture->markDirty();
            pictures.push_back(std::move(picture));
        }
    }
    auto out = std::make_shared<BitmapFrames>();
    out->duration = duration;
    out->frames.reserve(frameCount);
    for (const Frame& f : frames) {
        if (!trimmed) {
            // Frames with the same index get the same pointer, so a picture shared when stored is
            // shared again after loading.
            out->frames.emplace_back(f.time, pictures[f.picture], f.x, f.y);
            continue;
        }
        // A trimmed frame has no bitmapData, and storeFrames() refuses such a frame.
        out->frames.emplace_back(f.time, nullptr, f.x, f.y);
        out->frames.back().trimmed = trims[f.picture];
    }
    return out;
}

}  // namespace

BakeCache::Key::Key(std::string_view kind) {
    add(kind);
    // The cast is needed: a 32-bit value converts equally well to double or to uint64, and the
    // call would be ambiguous.
    add(std::uint64_t{rendererVersion});
    // A new release bakes afresh even where a change of its bakers forgot the renderer version.
    add(LOBWICK_VERSION);
}

BakeCache::Key& BakeCache::Key::add(std::string_view text) {
    // The length goes first, so "ab" then "c" (lengths 2, 1) differs from "a" then "bc" (lengths
    // 1, 2).
    put<std::uint64_t>(_bytes, text.size());
    _bytes.append(text);
    return *this;
}

BakeCache::Key& BakeCache::Key::add(double value) {
    // The letter tells the two number types apart: 0.0 and the integer 0 are both eight zero
    // bytes.
    _bytes += 'd';
    put(_bytes, value);
    return *this;
}

BakeCache::Key& BakeCache::Key::add(std::uint64_t value) {
    _bytes += 'u';
    put(_bytes, value);
    return *this;
}

bool BakeCache::Key::addArt(std::string_view className) {
    auto bytes = platform::ArtLibrary::storedBytes(className);
    // Returns before adding anything, so the key is unchanged when the class has no bytes.
    if (!bytes) return false;
    add(className);
    // The art's contents are part of the key, so edited art gets a new name and its old entry is
    // simply no longer asked for.
    add(*bytes);
    return true;
}

std::string BakeCache::Key::digest() const {
    return digestOf(_bytes);
}

std::string BakeCache::Key::name() const {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    // Each byte becomes two digits, 0xa3 giving "a3", so 32 bytes make a 64-character name. The
    // byte must be unsigned: a negative char would index before the table.
    for (unsigned char c : digest()) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

BakeCache::BakeCache(fs::path dir, std::uintmax_t capBytes) : _dir(std::move(dir)), _cap(capBytes) {}

BakeCache& BakeCache::shared() {
    std::lock_guard lock(sharedMutex());
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<BakeCache>(chosenDirectory() ? *chosenDirectory() : defaultDirectory());
    return *slot;
}

void BakeCache::useDirectory(fs::path dir) {
    std::lock_guard lock(sharedMutex());
    chosenDirectory() = std::move(dir);
    // The next shared() builds a cache for the new directory. References handed out earlier dangle
    // from here on, which is why no bake may be running.
    sharedSlot().reset();
}

fs::path BakeCache::pathOf(const Key& key) const {
    return _dir / (key.name() + std::string(kEntrySuffix));
}

void BakeCache::fail(const std::string& what) {
    // exchange() returns the old value, so when several threads fail together just one of them
    // logs.
    if (!_broken.exchange(true))
        platform::log::warning(kLog, what + "; baking without a disk cache from now on");
}

// Tells only that the file is there; load() may still find it damaged and return null.
bool BakeCache::has(const Key& key) const {
    if (_dir.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(pathOf(key), ec);
}

std::shared_ptr<BitmapFrames> BakeCache::loadFrames(const Key& key, bool trimmed, bool deflated) {
    // deflated counts only together with trimmed; without it the frames come whole.
    return load(key, !trimmed ? Read::whole : deflated ? Read::deflated : Read::trimmed);
}

std::shared_ptr<BitmapFrames> BakeCache::load(const Key& key, Read how) {
    if (_dir.empty()) return nullptr;
    const fs::path path = pathOf(key);
    std::string file;
    {
        // Opened at the end, so tellg() gives the size. A file that does not open is a plain miss,
        // with no warning.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in) return nullptr;
        const std::streamoff size = in.tellg();
        if (size < 0) return nullptr;
        file.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(file.data(), size);
        // Keeps what was really read; the size check below then refuses the entry.
        if (in.gcount() != size)
            file.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    }
    std::string why;
    std::shared_ptr<BitmapFrames> frames;
    const std::string digest = key.digest();
    // The length test comes first: it keeps the fixed offsets read below within the file.
    if (file.size() < kHeaderBytes || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) {
        why = "not an entry";
    } else if (get<std::uint32_t>(file.data() + 8) != kFormatVersion ||
               get<std::uint32_t>(file.data() + 12) != rendererVersion) {
        // The format version is not part of the key, so a file in another layout can have this
        // very name and is caught here. A changed renderer version already leads to another name.
        why = "another version";
    } else if (file.compare(16, kDigestBytes, digest) != 0) {
        // The name comes from the same digest, so this catches a file copied or renamed onto
        // another entry's name.
        why = "another key";
    } else {
        const auto payloadSize = get<std::uint64_t>(file.data() + 16 + kDigestBytes);
        const auto packedSize = get<std::uint64_t>(file.data() + 24 + kDigestBytes);
        // The subtraction cannot wrap, as the file is at least a header long. A file of 1000 bytes
        // must claim 936 packed.
        if (payloadSize > kMaxPayload || packedSize != file.size() - kHeaderBytes) {
            why = "truncated or padded";
        } else {
            Unpacker in(std::string_view(file).substr(kHeaderBytes));
            frames = readPayload(in, payloadSize, how == Read::packed,
                                 how == Read::trimmed || how == Read::deflated, how == Read::deflated, why);
            // The checksum sits at the end of the stream, so it can be tested only now, with the
            // frames already built; they are thrown away if it is wrong.
            if (frames && (!in.atEnd() || in.size() != payloadSize)) {
                why = "checksum";
                frames->dispose();
                frames.reset();
            }
        }
    }
    std::error_code ec;
    if (!frames) {
        platform::log::warning(kLog, "dropped damaged entry " + path.filename().string() + " (" + why + ")");
        fs::remove(path, ec);
        return nullptr;
    }
    // The entry's age is its last use: trim() drops the oldest.
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
    // Failing to set the time is ignored: the entry just looks older to trim().
    return frames;
}

std::shared_ptr<BitmapData> BakeCache::loadPicture(const Key& key, bool packed) {
    auto frames = load(key, packed ? Read::packed : Read::whole);
    if (!frames) return nullptr;
    // storePicture() writes exactly one frame. An entry with more is not a picture, but it is left
    // on disk.
    if (frames->frames.size() != 1) {
        frames->dispose();
        return nullptr;
    }
    return frames->frames.front().bitmapData;
}

void BakeCache::storePicture(const Key& key, const BitmapData& picture) {
    store(key, 0, {{0, 0, 0, &picture}});
}

void BakeCache::storeFrames(const Key& key, const BitmapFrames& frames) {
    std::vector<FrameRef> refs;
    refs.reserve(frames.frames.size());
    for (const BitmapFrame& f : frames.frames) {
        // One frame without a bitmap, as after trimming, means nothing is stored, so store before
        // trimming.
        if (!f.bitmapData) return;
        refs.push_back({f.time, f.offsetX, f.offsetY, f.bitmapData.get()});
    }
    store(key, frames.duration, refs);
}

void BakeCache::store(const Key& key, double duration, const std::vector<FrameRef>& frames) {
    if (!enabled() || frames.empty() || frames.size() > kMaxFrames) return;
    // Pictures in first use order; neighbours that share one keep sharing it.
    std::vector<const BitmapData*> pictures;
    std::map<const BitmapData*, std::uint32_t> index;
    for (const FrameRef& f : frames) {
        if (f.picture->disposed()) return;
        // emplace() succeeds only for a picture not met before, and its index is its place in the
        // list. Frames showing pictures P, P, Q give indices 0, 0, 1 and a list of two.
        if (index.emplace(f.picture, static_cast<std::uint32_t>(pictures.size())).second)
            pictures.push_back(f.picture);
    }
    const std::string digest = key.digest();
    if (digest.size() != kDigestBytes) return;

    // Room for the header, filled in at the end because the two sizes are known only after
    // packing.
    std::string out(kHeaderBytes, '\0');
    Packer pack(out);
    pack.value(duration);
    pack.value(static_cast<std::uint32_t>(frames.size()));
    pack.value(static_cast<std::uint32_t>(pictures.size()));
    for (const BitmapData* p : pictures) {
        pack.value(static_cast<std::uint32_t>(p->width()));
        pack.value(static_cast<std::uint32_t>(p->height()));
    }
    for (const FrameRef& f : frames) {
        pack.value(f.time);
        pack.value(f.offsetX);
        pack.value(f.offsetY);
        pack.value(index[f.picture]);
    }
    for (const BitmapData* p : pictures) {
        // Cairo may still hold drawing back; without the flush the raw pixels could miss it.
        cairo_surface_flush(p->surface());
        const unsigned char* px = p->data();
        const auto row = static_cast<std::size_t>(p->width()) * 4;
        // Only real pixels are fed, never stride padding, so the payload does not depend on the
        // stride of the bitmap it came from.
        if (static_cast<std::size_t>(p->stride()) == row)
            pack.feed(px, row * static_cast<std::size_t>(p->height()));
        else
            for (int y = 0; y < p->height(); ++y)
                pack.feed(px + static_cast<std::ptrdiff_t>(y) * p->stride(), row);
    }
    if (!pack.finish()) return;
    std::string header;
    header.append(kMagic, sizeof kMagic);
    put(header, kFormatVersion);
    put(header, rendererVersion);
    header += digest;
    put<std::uint64_t>(header, pack.size());
    put<std::uint64_t>(header, out.size() - kHeaderBytes);
    // Replaces exactly as many bytes as were reserved, so the packed stream does not move.
    out.replace(0, kHeaderBytes, header);

    std::error_code ec;
    fs::create_directories(_dir, ec);
    if (ec) return fail("cannot make " + _dir.string() + ": " + ec.message());
    // Renamed into place, so a reader sees a whole entry or none. Not synced: an entry torn by a
    // crash fails its checks and is baked again.
    static std::atomic<unsigned> counter{0};
    const fs::path target = pathOf(key);
    const fs::path temp = _dir / ("." + target.stem().string() + "." + std::to_string(::getpid()) + "." +
                                  std::to_string(counter++) + std::string(kTempSuffix));
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        // Closed before the test, because an error such as a full disk may show only when the
        // buffer is flushed.
        file.close();
        if (!file) {
            fs::remove(temp, ec);
            return fail("cannot write in " + _dir.string());
        }
    }
    // On POSIX this replaces an existing entry in one step; whoever has the old file open keeps
    // reading the old one.
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail("cannot write " + target.string() + ": " + ec.message());
    }
    trim();
}

void BakeCache::trim() {
    if (_dir.empty()) return;
    // One trim at a time for this object. Other processes may still delete files meanwhile, which
    // the loops below allow for.
    std::lock_guard lock(_trimming);
    struct Entry {
        fs::file_time_type used;
        std::uintmax_t size;
        fs::path path;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(_dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Separate from ec, which ends the walk: a file that vanishes between listing and asking
        // is skipped and the rest still counted.
        std::error_code e;
        const fs::path& p = it->path();
        const std::string name = p.filename().string();
        const auto used = it->last_write_time(e);
        if (e || !it->is_regular_file(e)) continue;
        // A temp file left by a process that died while writing.
        if (name.ends_with(kTempSuffix)) {
            // A younger temp file may still be in the middle of being written by another process.
            if (now - used > std::chrono::hours(1)) fs::remove(p, e);
            continue;
        }
        // Files with other endings are neither counted nor removed.
        if (!name.ends_with(kEntrySuffix)) continue;
        const auto size = it->file_size(e);
        if (e) continue;
        total += size;
        entries.push_back({used, size, p});
    }
    if (total <= _cap) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    // Oldest first, stopping once within the cap. With a cap of 64 MiB and entries of 30, 20 and
    // 20 from the oldest on, the total of 70 drops to 40 after one removal.
    for (const Entry& e : entries) {
        if (total <= _cap) break;
        std::error_code removed;
        // remove() returns false without an error when the file is already gone, and its space
        // counts as freed. On a real error the size stays in the total and the next entry is
        // tried.
        if (fs::remove(e.path, removed) || !removed) total -= e.size;
    }
}

}  // namespace lobwick::engine
