#pragma once
// Key-value stores kept on the device, one per (module, store name), all in
// one SQLite database file. Writes are kept in memory and committed in one
// transaction per frame, so a crash loses at most the last frame. A database
// that cannot be read is renamed aside with a log line and the game starts
// without it. One that can be read but not written (a read-only folder, a file
// of another owner, a full disk) is opened read-only: what it holds is read,
// nothing is written to it, and notSaved() says why in a few words.

#include "platform/value.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// SQLite's handles, declared here so the header does not need sqlite3.h.
struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class StoreFile;

class Store {
  public:
    Value get(const std::string& key) const;
    bool has(const std::string& key) const { return !get(key).isUndefined(); }
    void set(const std::string& key, Value v);
    void clear();
    void flush(); // commits now instead of at the end of the frame
    std::vector<std::string> keys() const;
    const std::string& module() const { return module_; }
    const std::string& name() const { return name_; }

  private:
    friend class StoreFile;
    Store(StoreFile* file, std::string module, std::string name);
    StoreFile* file_;
    std::string module_, name_;
    std::map<std::string, Value> values_;
};

// The database file holding every store of the game.
class StoreFile {
  public:
    // path empty: memory only (tests). A damaged file is set aside. vfs names
    // the SQLite file system to open it through (empty: the system's; tests
    // give one that cannot write, as a read-only folder or a full disk would).
    explicit StoreFile(std::string path, std::string vfs = {});
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // The store of that module and name; the same object for the same pair.
    Store& open(const std::string& module, const std::string& name);
    // Writes every pending change in one transaction.
    void commit();
    bool hasPending() const { return !pending_.empty(); }
    // Forgets what is not committed yet, as a killed process would (the headless
    // player's restart); the values in memory are not rolled back.
    void discardPending() { pending_.clear(); }
    const std::string& path() const { return path_; }
    // The name the damaged file was moved to, if one was set aside.
    const std::string& setAside() const { return setAside_; }
    // The file could be read but not written: it was opened read-only.
    bool readOnly() const { return readOnly_; }
    // Why progress is not saved, in a few words for the player ("the save
    // folder is read-only"); empty while it is saved (or when memory only was
    // asked for).
    const std::string& notSaved() const { return notSaved_; }

  private:
    friend class Store;
    struct Pending {
        std::string module, name, key;
        bool clear;
        bool erase;
        std::string value;
    };
    enum class Opened { Ok, Damaged, Failed };
    enum class Access { ReadWrite, ReadOnly, Immutable };
    Opened openDb(Access access, std::string& why, int& code);
    bool openReadOnly(const std::string& whyNotWritable, int code);
    void closeDb();
    bool setAsideDamaged(const std::string& why);
    void load(Store& s);
    void queue(Pending p);
    bool writePending(std::string& why);
    void compactPending();

    std::string path_;
    std::string vfs_;
    std::string setAside_;
    bool readOnly_ = false;
    std::string notSaved_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;   // insert or replace one key
    sqlite3_stmt* erase_ = nullptr; // delete one key
    sqlite3_stmt* wipe_ = nullptr;  // delete every key of one store
    bool failing_ = false;          // the last commit failed; logged once until one succeeds
    std::map<std::pair<std::string, std::string>, std::unique_ptr<Store>> stores_;
    std::vector<Pending> pending_;
};

// Why a save file that could not be opened for writing cannot be written, in a
// few words for the player: the disk is full or read-only, the file or its
// folder is read-only or belongs to another user. code is SQLite's answer.
std::string whyNotWritable(const std::string& path, int code);

} // namespace plat
