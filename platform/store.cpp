#include "platform/store.h"

#include "platform/log.h"

#include <climits>
#include <filesystem>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace plat {

namespace {

namespace fs = std::filesystem;

// The layout of the save file. A file with tables but not this layout is
// treated like a damaged one: moved aside, never read or rewritten.
constexpr int kLayoutVersion = 1;
constexpr const char* kCreateEntries = "CREATE TABLE entries(module TEXT NOT NULL, store TEXT NOT NULL, "
                                       "key TEXT NOT NULL, value TEXT NOT NULL, "
                                       "PRIMARY KEY(module, store, key)) WITHOUT ROWID";

// One statement, finalized when it goes out of scope.
class Query {
  public:
    Query(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Query() { sqlite3_finalize(stmt_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    int rc() const { return rc_; }
    operator sqlite3_stmt*() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string describe(sqlite3* db, int rc) {
    std::string msg = sqlite3_errstr(rc);
    if (db) {
        std::string detail = sqlite3_errmsg(db);
        if (!detail.empty() && detail != msg) msg += " (" + detail + ")";
    }
    return msg;
}

std::string columnText(sqlite3_stmt* s, int col) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

// Text is bound by pointer and length, so keys and values may hold any bytes.
int bindText(sqlite3_stmt* s, int index, const std::string& text) {
    if (text.size() > static_cast<size_t>(INT_MAX)) return SQLITE_TOOBIG;
    return sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The address that opens the file as immutable: read without locks or the
// write-ahead log's index, which a read-only folder cannot hold.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[static_cast<unsigned char>(c) >> 4];
            uri += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

} // namespace

std::string whyNotWritable(const std::string& path, int code) {
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    struct statvfs disk {};
    bool diskKnown = ::statvfs(folder.c_str(), &disk) == 0;
    if ((code & 0xff) == SQLITE_FULL || (diskKnown && disk.f_bavail == 0)) return "the disk is full";
    if (diskKnown && (disk.f_flag & ST_RDONLY)) return "the disk is read-only";
    auto ours = [](const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) != 0 || st.st_uid == ::geteuid();
    };
    if (::access(path.c_str(), W_OK) != 0)
        return ours(path) ? "the save file is read-only" : "the save file belongs to another user";
    if (::access(folder.c_str(), W_OK) != 0)
        return ours(folder) ? "the save folder is read-only" : "the save folder belongs to another user";
    return "the save file cannot be written";
}

// --- Store ---------------------------------------------------------------

Store::Store(StoreFile* file, std::string module, std::string name)
    : file_(file), module_(std::move(module)), name_(std::move(name)) {}

Value Store::get(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? Value() : it->second;
}

// Setting a key to undefined removes it, so has() and keys() agree.
void Store::set(const std::string& key, Value v) {
    auto it = values_.find(key);
    if (v.isUndefined()) {
        if (it == values_.end()) return;
        values_.erase(it);
        file_->queue({module_, name_, key, false, true, {}});
        return;
    }
    if (it != values_.end() && it->second == v) return; // unchanged: nothing to write
    std::string text = v.encode();
    if (it != values_.end())
        it->second = std::move(v);
    else
        values_.emplace(key, std::move(v));
    file_->queue({module_, name_, key, false, false, std::move(text)});
}

void Store::clear() {
    if (values_.empty()) return;
    values_.clear();
    file_->queue({module_, name_, {}, true, false, {}});
}

void Store::flush() {
    file_->commit();
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_)
        out.push_back(key);
    return out;
}

// --- StoreFile -------------------------------------------------------------

StoreFile::StoreFile(std::string path, std::string vfs) : path_(std::move(path)), vfs_(std::move(vfs)) {
    if (path_.empty()) return;

    std::error_code ec;
    fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        log::error("store: cannot create folder " + folder.string() + " for " + path_ + ": " + ec.message() +
                   "; progress is kept in memory only");
        notSaved_ = "the save folder cannot be made";
        return;
    }

    std::string why;
    int code = SQLITE_OK;
    Opened opened = openDb(Access::ReadWrite, why, code);
    if (opened == Opened::Damaged) {
        closeDb();
        if (!setAsideDamaged(why)) {
            notSaved_ = "the save file is damaged and cannot be moved aside";
            return;
        }
        opened = openDb(Access::ReadWrite, why, code);
    }
    if (opened == Opened::Ok) return;
    closeDb();
    // A save that can be read but not written is read as it stands and left alone.
    if (opened == Opened::Failed && fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) > 0 &&
        openReadOnly(why, code))
        return;
    notSaved_ = whyNotWritable(path_, code);
    log::error("store: cannot open " + path_ + ": " + why + "; progress is kept in memory only (" +
               notSaved_ + ")");
}

// Read-only, as it stands; failing that (a write-ahead log whose index cannot
// be made beside it), as immutable.
bool StoreFile::openReadOnly(const std::string& whyNot, int code) {
    std::string why;
    int readCode = SQLITE_OK;
    Opened opened = openDb(Access::ReadOnly, why, readCode);
    if (opened == Opened::Failed) {
        closeDb();
        opened = openDb(Access::Immutable, why, readCode);
    }
    if (opened != Opened::Ok) {
        closeDb();
        return false;
    }
    readOnly_ = true;
    notSaved_ = whyNotWritable(path_, code);
    log::error("store: cannot write to " + path_ + ": " + whyNot +
               "; read it as it stands, and progress is not saved (" + notSaved_ + ")");
    return true;
}

StoreFile::~StoreFile() {
    commit();
    closeDb();
}

StoreFile::Opened StoreFile::openDb(Access access, std::string& why, int& code) {
    auto failed = [&](int rc) {
        code = rc;
        why = describe(db_, rc);
        return isDamage(rc) ? Opened::Damaged : Opened::Failed;
    };

    int flags =
        access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    std::string name = path_;
    if (access == Access::Immutable) {
        flags |= SQLITE_OPEN_URI;
        name = immutableUri(path_);
    }
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, vfs_.empty() ? nullptr : vfs_.c_str());
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 200);
    // Asked to write, SQLite opens a file it may not write read-only without a word.
    if (access == Access::ReadWrite && sqlite3_db_readonly(db_, "main") == 1) {
        code = SQLITE_READONLY;
        why = "the file cannot be written";
        return Opened::Failed;
    }

    // Only reads until the file is known to be good, so a damaged file is
    // moved aside exactly as it was found.
    {
        Query check(db_, "PRAGMA quick_check");
        if (check.rc() != SQLITE_OK) return failed(check.rc());
        std::string first;
        int rows = 0;
        while ((rc = sqlite3_step(check)) == SQLITE_ROW)
            if (rows++ == 0) first = columnText(check, 0);
        if (rc != SQLITE_DONE) return failed(rc);
        if (rows != 1 || first != "ok") {
            for (char& c : first)
                if (c == '\n') c = ' ';
            why = "integrity check failed: " + first;
            return Opened::Damaged;
        }
    }

    bool fresh = false;
    {
        Query count(db_, "SELECT count(*) FROM sqlite_master");
        if (count.rc() != SQLITE_OK) return failed(count.rc());
        rc = sqlite3_step(count);
        if (rc != SQLITE_ROW) return failed(rc);
        fresh = sqlite3_column_int(count, 0) == 0;
    }
    if (!fresh) {
        Query version(db_, "PRAGMA user_version");
        if (version.rc() != SQLITE_OK) return failed(version.rc());
        rc = sqlite3_step(version);
        if (rc != SQLITE_ROW) return failed(rc);
        int found = sqlite3_column_int(version, 0);

        Query layout(db_, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'entries'");
        if (layout.rc() != SQLITE_OK) return failed(layout.rc());
        rc = sqlite3_step(layout);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failed(rc);
        if (found != kLayoutVersion || rc != SQLITE_ROW || columnText(layout, 0) != kCreateEntries) {
            why = "not a save file of this game (layout version " + std::to_string(found) + ")";
            return Opened::Damaged;
        }

        // Every value must read back; one that does not means the file was damaged.
        Query all(db_, "SELECT module, store, key, value FROM entries");
        if (all.rc() != SQLITE_OK) return failed(all.rc());
        while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
            bool ok = false;
            Value::decode(columnText(all, 3), &ok);
            if (!ok) {
                why = "the value of " + columnText(all, 0) + "/" + columnText(all, 1) + "/" +
                      columnText(all, 2) + " does not read back";
                return Opened::Damaged;
            }
        }
        if (rc != SQLITE_DONE) return failed(rc);
    }

    if (access != Access::ReadWrite) {
        // Read only: no journal to choose, no table to make, nothing to write with.
        if (fresh) closeDb(); // an empty file holds nothing to read
        return Opened::Ok;
    }

    // The file is good: switch to a write-ahead log, which survives the game
    // being killed at any moment; NORMAL sync only risks the last frames on
    // power loss.
    {
        Query journal(db_, "PRAGMA journal_mode = WAL");
        if (journal.rc() != SQLITE_OK) return failed(journal.rc());
        rc = sqlite3_step(journal);
        if (rc != SQLITE_ROW) return failed(rc);
        std::string mode = columnText(journal, 0);
        if (mode != "wal")
            log::warn("store: " + path_ + " keeps a " + mode + " journal instead of a write-ahead log");
    }
    rc = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);

    if (fresh) {
        std::string create = "BEGIN; " + std::string(kCreateEntries) +
                             "; PRAGMA user_version = " + std::to_string(kLayoutVersion) + "; COMMIT";
        rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            why = describe(db_, rc);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return isDamage(rc) ? Opened::Damaged : Opened::Failed;
        }
    }

    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&put_, "INSERT OR REPLACE INTO entries(module, store, key, value) VALUES (?1, ?2, ?3, ?4)"},
        {&erase_, "DELETE FROM entries WHERE module = ?1 AND store = ?2 AND key = ?3"},
        {&wipe_, "DELETE FROM entries WHERE module = ?1 AND store = ?2"},
    };
    for (const auto& s : statements) {
        rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
    }
    return Opened::Ok;
}

void StoreFile::closeDb() {
    for (sqlite3_stmt** s : {&put_, &erase_, &wipe_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Renames the damaged file (and its journal files, which belong to it) to the
// first free "<path>.damaged-<N>". Nothing is deleted, so the file can still be
// looked at or rescued by hand.
bool StoreFile::setAsideDamaged(const std::string& why) {
    std::error_code ec;
    std::string target;
    for (int n = 1;; ++n) {
        if (n > 10000) {
            log::error("store: " + path_ + " could not be read (" + why +
                       ") and there is no free name to move it to; progress is kept in memory only");
            return false;
        }
        target = path_ + ".damaged-" + std::to_string(n);
        if (fs::symlink_status(target, ec).type() == fs::file_type::not_found) break;
    }

    fs::rename(path_, target, ec);
    if (ec) {
        log::error("store: " + path_ + " could not be read (" + why + ") and could not be moved to " +
                   target + ": " + ec.message() + "; progress is kept in memory only");
        return false;
    }
    // A leftover journal would be replayed into the new file, so it goes too.
    for (const char* suffix : {"-wal", "-journal", "-shm"}) {
        std::string from = path_ + suffix;
        if (fs::symlink_status(from, ec).type() == fs::file_type::not_found) continue;
        fs::rename(from, target + suffix, ec);
        if (ec) {
            log::error("store: " + path_ + " could not be read (" + why + "); moved it to " + target +
                       " but could not move " + from + ": " + ec.message() +
                       "; progress is kept in memory only");
            return false;
        }
    }
    setAside_ = target;
    log::error("store: " + path_ + " could not be read (" + why + "); moved it to " + target +
               " and started a new, empty save file");
    return true;
}

Store& StoreFile::open(const std::string& module, const std::string& name) {
    auto& slot = stores_[{module, name}];
    if (!slot) {
        slot.reset(new Store(this, module, name));
        load(*slot);
    }
    return *slot;
}

void StoreFile::load(Store& s) {
    if (!db_) return;
    Query q(db_, "SELECT key, value FROM entries WHERE module = ?1 AND store = ?2");
    int rc = q.rc();
    if (rc == SQLITE_OK) rc = bindText(q, 1, s.module_);
    if (rc == SQLITE_OK) rc = bindText(q, 2, s.name_);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
            bool ok = false;
            Value v = Value::decode(columnText(q, 1), &ok);
            if (ok)
                s.values_[columnText(q, 0)] = std::move(v);
            else
                log::error("store: skipped " + s.module_ + "/" + s.name_ + "/" + columnText(q, 0) + " in " +
                           path_ + ": its value does not read back");
        }
    }
    if (rc != SQLITE_DONE)
        log::error("store: could not read " + s.module_ + "/" + s.name_ + " from " + path_ + ": " +
                   describe(db_, rc));
}

void StoreFile::queue(Pending p) {
    pending_.push_back(std::move(p));
}

void StoreFile::commit() {
    if (pending_.empty()) return;
    if (!db_ || readOnly_) { // memory only, or read-only: the values already live in the stores
        pending_.clear();
        return;
    }
    std::string why;
    if (writePending(why)) {
        pending_.clear();
        if (failing_) log::info("store: saving to " + path_ + " works again");
        failing_ = false;
        return;
    }
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!failing_)
        log::error("store: could not save to " + path_ + ": " + why + "; will try again next frame");
    failing_ = true;
    compactPending();
}

bool StoreFile::writePending(std::string& why) {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        why = describe(db_, rc);
        return false;
    }
    for (const Pending& p : pending_) {
        sqlite3_stmt* s = p.clear ? wipe_ : p.erase ? erase_ : put_;
        rc = bindText(s, 1, p.module);
        if (rc == SQLITE_OK) rc = bindText(s, 2, p.name);
        if (rc == SQLITE_OK && !p.clear) rc = bindText(s, 3, p.key);
        if (rc == SQLITE_OK && !p.clear && !p.erase) rc = bindText(s, 4, p.value);
        if (rc == SQLITE_OK) rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) why = describe(db_, rc);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE) return false;
    }
    rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        why = describe(db_, rc);
        return false;
    }
    return true;
}

// While saving fails, keep only what the next commit still needs: the last
// change of each key, and no change of a store that is cleared later.
void StoreFile::compactPending() {
    using StoreId = std::pair<std::string, std::string>;
    std::set<StoreId> clearedLater;
    std::set<std::pair<StoreId, std::string>> changedLater;
    std::vector<Pending> kept;
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
        StoreId id{it->module, it->name};
        if (clearedLater.count(id)) continue;
        if (it->clear)
            clearedLater.insert(id);
        else if (!changedLater.insert({id, it->key}).second)
            continue;
        kept.push_back(std::move(*it));
    }
    pending_.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
}

} // namespace plat
