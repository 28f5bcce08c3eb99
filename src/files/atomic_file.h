#pragma once
// Replacing a file so that whoever reads it sees either the old file or the new one, whole, and
// never a part: the new bytes go to a temporary file beside the target, and only a complete,
// flushed file is renamed over it.
#include <string>
#include <string_view>

class AtomicFile {
  public:
    // Creates the temporary file in the target's folder (a rename only replaces atomically
    // within one file system). A symbolic link at `path` is followed, so the file it points to is
    // replaced and the link stays. When the temporary cannot be made, isOpen() is false and
    // reason() says why.
    explicit AtomicFile(const std::string& path);
    // Not committed: the temporary file is removed and the target is left as it was.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // True while the temporary file exists and waits for commit().
    bool isOpen() const { return !temporary_.empty(); }
    // Where the new bytes go until commit() (empty when not open), for a writer that opens the file
    // by name itself (FFmpeg). Whatever it writes there is synced and renamed by commit() like the
    // rest.
    const std::string& temporaryPath() const { return temporary_; }

    // Appends `bytes` to the temporary file. On failure the temporary file is removed at once.
    bool write(std::string_view bytes);
    // Flushes the temporary file to disk and renames it over the target, then syncs the folder
    // so that the new name survives a crash too. False on failure, and the temporary file is
    // removed: the target is then exactly as it was.
    bool commit();
    // Gives up: removes the temporary file now rather than when this object goes.
    void discard();

    // The system's reason for the first failure ("File too large"); empty while all is well.
    const std::string& reason() const { return reason_; }

  private:
    bool fail(int error);

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    std::string reason_;
};

// Writes `text` to `path` through an AtomicFile. On failure returns false, the old file is
// untouched, and `error` names the path and the reason in one line.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error);
