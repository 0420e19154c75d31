/*
 * Replaces files so that their path leads to either the old bytes or the complete new ones. New
 * data is written to a hidden neighbour file, flushed and closed before the rename, because a
 * rename that reached the disk ahead of the data could expose a partial file after a crash. The
 * directory is flushed last, since it holds the changed name.
 */
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace lobwick::platform::files {

namespace fs = std::filesystem;

namespace {

// errno is copied into the exception before unwinding runs Fd's close, which could overwrite it.
[[noreturn]] void fail(const std::string& what, const fs::path& p) {
    throw std::system_error(errno, std::generic_category(), what + " " + p.string());
}

class Fd {
  public:
    explicit Fd(int fd) : _fd(fd) {}
    ~Fd() {
        if (_fd >= 0) ::close(_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return _fd; }
    int release() {
        int fd = _fd;
        _fd = -1;
        return fd;
    }

  private:
    int _fd;
};

void syncDirectory(const fs::path& dir) {
    // A bare name such as "save.dat" has an empty parent path, which stands for the current
    // directory.
    Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems refuse directory fsync; the rename itself has happened either way.
    if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

void syncFile(const fs::path& file) {
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) fail("open", file);
    if (::fsync(fd.get()) != 0) fail("fsync", file);
}

void replaceFileAtomically(const fs::path& temp, const fs::path& target) {
    syncFile(temp);
    if (::rename(temp.c_str(), target.c_str()) != 0) fail("rename to " + target.string(), temp);
    syncDirectory(target.parent_path());
}

void writeFileAtomically(const fs::path& target, std::string_view bytes) {
    // For "data/save.json" this gives "data/.save.json.XXXXXX"; mkstemp then overwrites the X's in
    // place, so pattern holds the real name afterwards.
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    Fd fd(::mkstemp(pattern.data()));
    if (fd.get() < 0) fail("create temp file for", target);
    fs::path temp = pattern;
    try {
        const char* p = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            ssize_t n = ::write(fd.get(), p, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                fail("write", temp);
            }
            // A write may accept fewer bytes than asked, so the loop resumes after them.
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        if (::fsync(fd.get()) != 0) fail("fsync", temp);
        // Ownership is released first, so the destructor cannot close the descriptor again when
        // this close fails.
        if (::close(fd.release()) != 0) fail("close", temp);
        if (::rename(temp.c_str(), target.c_str()) != 0) fail("rename to " + target.string(), temp);
        syncDirectory(target.parent_path());
    } catch (...) {
        // The error_code overload keeps a failed removal from replacing the exception being
        // rethrown.
        std::error_code ec;
        fs::remove(temp, ec);
        throw;
    }
}

}  // namespace lobwick::platform::files
