#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/BitmapFrames.h"
#include "platform/display/BitmapData.h"

namespace lobwick::engine {

// Baked pictures kept on disk between runs, so a start reads a few compressed files instead of
// parsing, building and drawing the art. One file per entry, named by its key; written to a temp
// file and renamed, checked whole when read (a damaged entry is removed and the caller bakes
// again). The directory is held under a size cap, the least recently used entries dropped first.
// A directory that cannot be made or written is logged once and the cache then stores nothing.
// Safe on any thread.
class BakeCache {
  public:
    // Bump whenever a bake would draw different pixels from the same art and inputs (the pinned
    // hashes of the baked art change): every entry written before is then a miss. The program's
    // version is part of every key as well.
    static constexpr std::uint32_t rendererVersion = 1;
    static constexpr std::uintmax_t defaultCapBytes = std::uintmax_t{64} << 20;

    // What an entry is made from. Each value is appended with its length or width, so two
    // different lists never run together into the same bytes.
    class Key {
      public:
        // `kind` keeps the kinds of bake apart; the versions are part of every key.
        explicit Key(std::string_view kind);
        Key& add(std::string_view text);
        Key& add(double value);
        Key& add(std::uint64_t value);
        // The bytes of an art class as stored (gzipped or plain); false when the class has no file,
        // which is then not worth caching (the bake logs and draws a placeholder).
        bool addArt(std::string_view className);
        // The file name of the entry: hex of a SHA-256 of everything added.
        std::string name() const;

      private:
        friend class BakeCache;
        std::string digest() const;
        std::string _bytes;
    };

    // A cache in `dir` (made on first store); an empty path is a cache that is always off.
    explicit BakeCache(std::filesystem::path dir, std::uintmax_t capBytes = defaultCapBytes);

    // The process's cache: the directory given to useDirectory, else $LOBWICK_CACHE_DIR, else
    // $XDG_CACHE_HOME/lobwick, else ~/.cache/lobwick. An empty directory given either way turns
    // it off.
    static BakeCache& shared();
    // Replaces the process's cache: on the main thread, while no bake runs.
    static void useDirectory(std::filesystem::path dir);

    const std::filesystem::path& directory() const { return _dir; }
    bool enabled() const { return !_dir.empty() && !_broken.load(); }

    bool has(const Key& key) const;
    // Null on a miss or a damaged entry (which is removed). A hit marks the entry as just used.
    // `trimmed` gives the frames as BitmapFrames::trim(deflated) leaves them.
    std::shared_ptr<BitmapFrames> loadFrames(const Key& key, bool trimmed = false, bool deflated = false);
    // `packed`: the picture comes packed, read from the file row by row without ever holding all
    // its pixels.
    std::shared_ptr<platform::BitmapData> loadPicture(const Key& key, bool packed = false);
    // Writes the entry and trims the directory to the cap. A failure is logged once and turns
    // storing off for this cache.
    void storeFrames(const Key& key, const BitmapFrames& frames);
    void storePicture(const Key& key, const platform::BitmapData& picture);

    // Removes the least recently used entries until the directory is within the cap.
    void trim();

  private:
    struct FrameRef {
        double time, offsetX, offsetY;
        const platform::BitmapData* picture;
    };
    void store(const Key& key, double duration, const std::vector<FrameRef>& frames);
    enum class Read { whole, packed, trimmed, deflated };
    std::shared_ptr<BitmapFrames> load(const Key& key, Read how);
    std::filesystem::path pathOf(const Key& key) const;
    void fail(const std::string& what);

    std::filesystem::path _dir;
    std::uintmax_t _cap;
    std::atomic<bool> _broken{false};
    std::mutex _trimming;
};

}  // namespace lobwick::engine
