#include "settings/replacefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The new file is named ".<name>.XXXXXX", the X's filled by mkostemp.
constexpr char kRandomTemplate[] = "XXXXXX";
constexpr std::size_t kRandomLength = sizeof kRandomTemplate - 1;

// Younger than this, a new file may still be on its way to the rename.
constexpr std::time_t kStaleSeconds = 10;

QByteArray TemporaryPrefix(const QString &resolved) {
    return "." + QFile::encodeName(QFileInfo(resolved).fileName()) + ".";
}

bool IsRandomPart(std::string_view part) {
    if (part.size() != kRandomLength)
        return false;
    for (const char c : part)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

QString Resolved(const QString &path) {
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no
// reason to report the write as failed, as the new file is already in place.
void SyncFolder(const QByteArray &folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Fills the new file; on any failure the caller removes it.
bool FillNewFile(int fd, std::string_view content, const struct stat *old) {
    if (old) {
        // The replacement keeps the old file's permissions and, where the
        // process may set it, its owner, so its owner can still write it.
        ::fchmod(fd, old->st_mode & 07777);
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
            ::fchown(fd, old->st_uid, old->st_gid) != 0) {
            // Only a privileged process may give a file away; ours still serves.
        }
    } else {
        ::fchmod(fd, 0644);
    }
    return WriteAll(fd, content) && ::fsync(fd) == 0;
}

// A writable file in a folder that takes no new files (a program folder the
// user may not write, holding a Corvale.ini made writable for them) can only
// be rewritten where it is; there the safe replace is not possible.
bool RewriteInPlace(const QByteArray &target, std::string_view content) {
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, content) &&
                         ::ftruncate(fd, static_cast<off_t>(content.size())) == 0 &&
                         ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

} // namespace

bool ReplaceFile(const QString &path, std::string_view content) {
    const QString resolved = Resolved(path);
    const QByteArray target = QFile::encodeName(resolved);
    const QByteArray folder = QFile::encodeName(QFileInfo(resolved).absolutePath());

    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 ||
                   ::access(target.constData(), W_OK) != 0))
        return false;
    if (!exists && errno != ENOENT)
        return false;

    QByteArray temporary = folder + "/" + TemporaryPrefix(resolved) + kRandomTemplate;
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return exists && (errno == EACCES || errno == EPERM) && RewriteInPlace(target, content);
    const bool filled = FillNewFile(fd, content, exists ? &old : nullptr);
    const bool closed = ::close(fd) == 0;
    if (!filled || !closed || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    SyncFolder(folder);
    return true;
}

void RemoveStaleReplacements(const QString &path) {
    const QString resolved = Resolved(path);
    const QByteArray prefix = TemporaryPrefix(resolved);
    DIR *folder = ::opendir(QFile::encodeName(QFileInfo(resolved).absolutePath()).constData());
    if (!folder)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(folder)) {
        const std::string_view name(entry->d_name);
        if (!name.starts_with(std::string_view(prefix.constData(), prefix.size())) ||
            !IsRandomPart(name.substr(static_cast<std::size_t>(prefix.size()))))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            now - info.st_mtime < kStaleSeconds)
            continue;
        ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}
