/*
 * Reads the settings file whole without blocking and decodes it to UTF-8 through DecodeFileText.
 * The result is Missing only when open reports ENOENT or ENOTDIR. It is Read only when the file is
 * a regular file within the size cap, reads fully and decodes; every other outcome is Unreadable.
 */
#include "settings/filecontent.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads to the end, or fails past the size limit (the file may grow meanwhile).
bool ReadAll(int fd, std::string &bytes) {
    // Reads in 64 KiB chunks into a stack buffer until read returns zero.
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            // An interrupted read is retried; any other error, including one the non-blocking
            // descriptor reports, fails the whole read.
            if (errno == EINTR)
                continue;
            return false;
        }
        // Checked before appending, so a file that grows past the cap after the fstat check still
        // fails rather than being taken in part.
        if (static_cast<qint64>(bytes.size()) + got > kMaxSettingsFileSize)
            return false;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

FileContent ReadFileContent(const QString &path) {
    FileContent content;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so a named pipe in the file's place cannot hang the game.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        content.state =
            errno == ENOENT || errno == ENOTDIR ? FileContent::Missing : FileContent::Unreadable;
        return content;
    }
    struct stat info {};
    // Set before the checks so that a failed fstat, a non-regular file, an oversized file, a read
    // error or a failed decode all leave Unreadable.
    content.state = FileContent::Unreadable;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxSettingsFileSize) {
        std::string raw;
        raw.reserve(static_cast<std::size_t>(info.st_size));
        if (ReadAll(fd, raw)) {
            if (auto decoded = DecodeFileText(raw)) {
                content.state = FileContent::Read;
                content.encoding = decoded->encoding;
                content.bytes = std::move(decoded->utf8);
            }
        }
    }
    ::close(fd);
    return content;
}
